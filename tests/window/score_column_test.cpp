/*
 * Checks the score column from outside: it sends clicks and keys to a shown window and reads back
 * geometry, texts, counts and pixels. Each test starts from the fixture's new window, so choices
 * and counts made in one do not reach the next. The exit tests need an event loop that is already
 * running when their input arrives, so they queue the input first and then start a loop that
 * reports whether it timed out.
 */
#include "controls/counter_panel.h"
#include "layout/window_layout.h"
#include "controls/picture.h"
#include "controls/text_label.h"
#include "desktop/appearance/colours.h"
#include "guarded_event_loop.h"
#include "window_fixture.h"

#include <QSignalSpy>
#include <QTimer>

namespace {

using ScoreColumnTest = WindowTest;

// The bounding box of the dark (text) pixels of an image.
QRect inkBox(const QImage& image)
{
    // Starts as a null rectangle, which adds nothing to a union; without a dark pixel it stays
    // empty, and the caller tests for that. Two pixels along each edge are skipped so that a
    // border does not count as ink. Dark pixels at (20, 10) and (40, 30) give left 20, right 40,
    // top 10 and bottom 30.
    QRect box;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(ScoreColumnTest, ControlsStandWhereTheLayoutPutsThem)
{
    struct Place {
        const char* name;
        const char* parent;
        QRect rect;
    };
    // Each rectangle is relative to its parent, as geometry() is: the help button at (8, 32) in a
    // box at (8, 14) stands at (16, 46) in the column. The three boxes are 100 high and start 102
    // apart, which leaves 2 pixels between them.
    const Place places[] = {
        {Layout::kHelpBox.name, Layout::kScoreColumn.name, {8, 14, 169, 100}},
        {Layout::kDoneBox.name, Layout::kScoreColumn.name, {8, 116, 169, 100}},
        {Layout::kErrorBox.name, Layout::kScoreColumn.name, {8, 218, 169, 100}},
        {Layout::kRepeatButton.name, Layout::kScoreColumn.name, {8, 384, 169, 30}},
        {Layout::kExitButton.name, Layout::kScoreColumn.name, {8, 488, 169, 30}},
        {Layout::kHelpButton.name, Layout::kHelpBox.name, {8, 32, 30, 30}},
        {Layout::kOwl.name, Layout::kHelpBox.name, {94, 14, 67, 78}},
        {Layout::kDonePanel.name, Layout::kDoneBox.name, {55, 40, 60, 41}},
        {Layout::kErrorPanel.name, Layout::kErrorBox.name, {55, 40, 60, 41}},
    };
    for (const Place& p : places) {
        QWidget* w = find(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), p.parent) << p.name;
        EXPECT_EQ(w->geometry(), p.rect) << p.name;
    }
    struct Text {
        const char* name;
        const char* parent;
        const char* text;
        int width;
    };
    const Text texts[] = {
        {Layout::kHelpLabel.name, Layout::kHelpBox.name, "справка", 68},
        {Layout::kDoneLabel.name, Layout::kDoneBox.name, "выполнено", 96},
        {Layout::kErrorLabel.name, Layout::kErrorBox.name, "ошибки", 64},
    };
    for (const Text& t : texts) {
        auto* label = find<TextLabel>(t.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget()->objectName(), t.parent);
        EXPECT_EQ(label->text(), QString::fromUtf8(t.text));
        EXPECT_EQ(label->pos(), QPoint(8, 8));
        // Sized to its text, so never clipped; near the original font's width.
        EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        // Text widths vary with the font in use, so 5 pixels either way are allowed: 68 accepts 63
        // to 73.
        EXPECT_NEAR(label->width(), t.width, 5) << t.name;
    }
    const char* buttons[][2] = {
        {Layout::kHelpButton.name, "?"}, {Layout::kRepeatButton.name, "Повторить"},
            {Layout::kExitButton.name, "выход"}};
    for (const auto& b : buttons) {
        auto* button = find<QPushButton>(b[0]);
        EXPECT_EQ(button->text(), QString::fromUtf8(b[1]));
        EXPECT_TRUE(button->icon().isNull());
        // pixelSize() is -1 for a font sized in points, so this also requires a size set in
        // pixels.
        EXPECT_EQ(button->font().pixelSize(), 19);
    }
}

TEST_F(ScoreColumnTest, CountersFollowMatchesAndMisses)
{
    // No task is chosen yet, so each of these two answers is a miss.
    click(textOf(answer(1)));
    click(textOf(answer(2)));
    EXPECT_EQ(doneText(), "0");
    EXPECT_EQ(errorText(), "2");
    click(textOf(task(2)));
    click(textOf(answer(2)));
    // The matched answer is clicked once more without a new choice of task; the done count is
    // expected to be 2 after it, and the errors stay at 2.
    click(emptyPart(answer(2)));
    EXPECT_EQ(doneText(), "2");
    EXPECT_EQ(errorText(), "2");
}

TEST_F(ScoreColumnTest, CountersStayCentredWithOneOrMoreDigits)
{
    auto* panel = find<CounterPanel>(Layout::kErrorPanel.name);
    // Both rounds use the same window, so the second adds 11 misses to the first one. With no task
    // chosen each click on answer 4 is a miss, and that is what ends the inner loop.
    for (int misses : {1, 12}) {
        while (drill_->game().errorCount() < misses)
            click(emptyPart(answer(4)));
        const QImage image = panel->grab().toImage();
        // White inside, a one-pixel border.
        EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white));
        // The panel is 60 wide and 41 high: columns 0 and 59 are its border, row 20 its middle.
        EXPECT_LT(image.pixelColor(0, 20).lightness(), 128);
        EXPECT_LT(image.pixelColor(59, 20).lightness(), 128);
        EXPECT_EQ(image.pixelColor(1, 20), QColor(Qt::white));
        const QRect ink = inkBox(image);
        ASSERT_FALSE(ink.isEmpty());
        // right() is the last column inside the box, hence the 1 taken off the width. Ink from 24
        // to 34 in 60 pixels leaves 24 on the left and 25 on the right, a difference of 1, which
        // passes.
        EXPECT_LE(std::abs(ink.left() - (image.width() - 1 - ink.right())), 2) << misses;
        EXPECT_LE(std::abs(ink.top() - (image.height() - 1 - ink.bottom())), 3) << misses;
    }
    EXPECT_EQ(errorText(), "12");
}

TEST_F(ScoreColumnTest, ClicksOnTheColumnsTextsCountersPictureAndFramesDoNothing)
{
    // A chosen task gives a stray click something to disturb; the picture and the chosen tag are
    // compared at the end.
    click(textOf(task(1)));
    const QImage before = render();
    for (const char* name : {Layout::kHelpLabel.name, Layout::kDoneLabel.name,
                             Layout::kErrorLabel.name, Layout::kDonePanel.name,
                                 Layout::kErrorPanel.name, Layout::kOwl.name,
                             Layout::kScoreColumn.name, Layout::kHelpBox.name,
                                 Layout::kDoneBox.name, Layout::kErrorBox.name}) {
        QWidget* w = find(name);
        // Events go to whatever lies at the point. (2, 2) hits a box near its corner, away from
        // its children, while the centre of the done box, (84, 49), lies on its counter panel,
        // which covers 55 to 114 across and 40 to 80 down.
        click(at(w, QPoint(2, 2)));
        QTest::mouseDClick(handle_, Qt::LeftButton, Qt::NoModifier, centre(w));
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor) << name;
    }
    EXPECT_EQ(render(), before);
    EXPECT_EQ(chosenTag(), 1);
}

TEST_F(ScoreColumnTest, RepeatRestartsAndLeavesTheHelpPanelShown)
{
    // A match and then a miss, so that the restart has counts, texts and an answer's colour to put
    // back.
    click(textOf(task(1)));
    click(textOf(answer(1)));
    click(textOf(answer(2)));
    click(find(Layout::kHelpButton.name));
    // The panel has to be open before the restart, or finding it open afterwards would prove
    // nothing.
    ASSERT_EQ(helpWidth(), 516);
    click(find(Layout::kRepeatButton.name));
    EXPECT_EQ(helpWidth(), 516);
    EXPECT_EQ(doneText(), "0");
    EXPECT_EQ(errorText(), "0");
    EXPECT_EQ(gameColourOf(answer(2)), ColourRole::AnswerFace);
    EXPECT_EQ(task(1)->label()->text(), QStringLiteral("3,2 : 0,4"));
    // The choice is forgotten: answer 1 is now a miss.
    click(textOf(answer(1)));
    EXPECT_EQ(errorText(), "1");
}

TEST_F(ScoreColumnTest, EachPressOfADoubleClickOnAButtonCounts)
{
    auto* repeat = find<QPushButton>(Layout::kRepeatButton.name);
    // The spy records only signals sent after it is made, so it comes before the double click.
    QSignalSpy clicks(repeat, &QPushButton::clicked);
    QTest::mouseDClick(handle_, Qt::LeftButton, Qt::NoModifier, centre(repeat));
    EXPECT_EQ(clicks.count(), 2);
    // A miss makes the error count nonzero, so the 0 below shows that the restart took effect.
    click(emptyPart(answer(1)));
    QTest::mouseDClick(handle_, Qt::LeftButton, Qt::NoModifier, centre(repeat));
    EXPECT_EQ(errorText(), "0");
}

TEST_F(ScoreColumnTest, ExitClosesTheWindowAndEndsTheEventLoop)
{
    // The zero timer fires only once the loop runs. Clicked directly, the button would close the
    // window before there was a loop to end.
    QTimer::singleShot(0, window_, [this] { click(find(Layout::kExitButton.name)); });
    const EventLoopRun run = runEventLoop();
    EXPECT_FALSE(run.timedOut) << "\"выход\" did not end the event loop";
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(ScoreColumnTest, ExitFromTheKeyboardToo)
{
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        // The first key closes the window, so the second round has to show it again and wait until
        // it can take input.
        if (!window_->isVisible()) {
            window_->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        }
        // The key is sent to the window, not to the button, so the focus decides which control
        // gets it.
        find(Layout::kExitButton.name)->setFocus();
        QTimer::singleShot(0, window_, [this, key] { QTest::keyClick(handle_, key); });
        const EventLoopRun run = runEventLoop();
        ASSERT_FALSE(run.timedOut) << "\"выход\" did not end the event loop";
        EXPECT_EQ(run.status, 0);
        EXPECT_FALSE(window_->isVisible());
    }
}

TEST_F(ScoreColumnTest, TheOwlComesFromTheResourcesWithATransparentSurround)
{
    const QImage owl(QStringLiteral(":/kvadreli/owl.gif"));
    ASSERT_FALSE(owl.isNull());
    EXPECT_EQ(owl.size(), QSize(67, 78));
    EXPECT_TRUE(owl.hasAlphaChannel());
    // Each comparison adds 0 or 1. Of the 67 * 78 = 5226 pixels, more than 1045 and fewer than
    // 2613 have to be fully transparent.
    int transparent = 0;
    for (int y = 0; y < owl.height(); ++y)
        for (int x = 0; x < owl.width(); ++x)
            transparent += owl.pixelColor(x, y).alpha() == 0;
    // The surround, about a third of the picture.
    EXPECT_GT(transparent, owl.width() * owl.height() / 5);
    EXPECT_LT(transparent, owl.width() * owl.height() / 2);
    for (QPoint corner : {QPoint(0, 0), QPoint(66, 0), QPoint(0, 77), QPoint(66, 77)})
        EXPECT_EQ(owl.pixelColor(corner).alpha(), 0);

    // Drawn in its box, the surround is the box's white, not black.
    auto* picture = find<Picture>(Layout::kOwl.name);
    // The picture's geometry is in its parent box's coordinates, so grabbing that part of the box
    // gives the owl over the box's own background, with pixel (0, 0) at the picture's corner.
    const QImage shown = find(Layout::kHelpBox.name)->grab(picture->geometry()).toImage();
    for (QPoint corner : {QPoint(0, 0), QPoint(66, 0), QPoint(0, 77), QPoint(66, 77)})
        EXPECT_EQ(shown.pixelColor(corner), QColor(Qt::white));
    // And the owl itself is there: its brown body in the middle.
    const QColor middle = shown.pixelColor(33, 50);
    // A fully transparent pixel would also differ from white, so the alpha is tested as well.
    EXPECT_NE(middle, QColor(Qt::white));
    EXPECT_GT(middle.alpha(), 0);
}

}  // namespace
