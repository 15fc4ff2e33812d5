#include "controls/text_label.h"
#include "layout/window_layout.h"
#include "controls/wrapped_text.h"
#include "desktop/appearance/colours.h"
#include "window_fixture.h"

#include <QApplication>

namespace {

using HelpPanelTest = WindowTest;

TEST_F(HelpPanelTest, QuestionMarkShowsAndCloseHidesByWidthAlone)
{
    auto* panel = window_->helpPanel();
    EXPECT_EQ(panel->geometry(), QRect(16, 154, 0, 304));
    click(find(Layout::kHelpButton.name));
    EXPECT_EQ(panel->geometry(), QRect(16, 154, 516, 304));
    click(find(Layout::kHelpButton.name));  // neither button toggles
    EXPECT_EQ(helpWidth(), 516);
    click(find(Layout::kCloseButton.name));
    EXPECT_EQ(panel->geometry(), QRect(16, 154, 0, 304));
    find(Layout::kCloseButton.name)->setFocus();
    QTest::keyClick(handle_, Qt::Key_Space);  // pressed while hidden: nothing changes
    EXPECT_EQ(helpWidth(), 0);
}

TEST_F(HelpPanelTest, ContentsAreTheHeadingTheInstructionsAndTheCloseButton)
{
    click(find(Layout::kHelpButton.name));
    auto* heading = find<TextLabel>(Layout::kHelpHeading.name);
    EXPECT_EQ(heading->text(), QStringLiteral("справка"));
    EXPECT_EQ(heading->pos(), QPoint(8, 8));
    EXPECT_TRUE(heading->font().italic());
    EXPECT_EQ(heading->font().pixelSize(), 19);

    auto* text = find<WrappedText>(Layout::kHelpText.name);
    EXPECT_EQ(text->text(),
              QStringLiteral("     При выполнении работы следует нажать на фигуру с выражением "
                             "задания и затем на фигуру с ответом. \r\n     При верном решении "
                             "прямоугольники поменяются местами. "));
    // Wrapped between words at 468 pixels: five lines of 22.
    EXPECT_EQ(text->geometry(), QRect(16, 56, 468, 110));

    auto* close = find<QPushButton>(Layout::kCloseButton.name);
    EXPECT_EQ(close->geometry(), QRect(368, 248, 102, 30));
    EXPECT_EQ(close->text(), QStringLiteral("закрыть"));

    // Maroon heading on white: red 128, green 0, blue 0, told apart from pure red. An edge pixel
    // mixes the ink with the white by its coverage, which the green channel gives away; the
    // ink's red follows from that. Only well-covered pixels count, so rounding stays small.
    const QImage image = render();
    const QRect h = heading->geometry().translated(16, 154);
    int inked = 0;
    for (int y = h.top(); y <= h.bottom(); ++y)
        for (int x = h.left(); x <= h.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double coverage = 1.0 - c.green() / 255.0;
            if (coverage < 0.5)
                continue;
            ++inked;
            EXPECT_EQ(c.green(), c.blue()) << x << "," << y;
            const double inkRed = (c.red() - 255.0 * (1.0 - coverage)) / coverage;
            EXPECT_NEAR(inkRed, 128.0, 4.0) << x << "," << y << ": " << c.name().toStdString();
        }
    EXPECT_GT(inked, 40);
}

TEST_F(HelpPanelTest, ShownPanelHidesAndShieldsWhatLiesUnderIt)
{
    click(textOf(task(2)));
    click(find(Layout::kHelpButton.name));
    const QImage image = render();
    // Task 4 lies entirely under the panel: white there, not the button face.
    EXPECT_EQ(image.pixelColor(centre(task(4))), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(centre(task(5))), QColor(Qt::white));
    // The panel's edge: x 16 to 532, y 154 to 458, in client coordinates.
    EXPECT_EQ(image.pixelColor(20, 300), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(530, 200), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(540, 250), QColor(Qt::white));  // blank cell, white anyway
    EXPECT_EQ(image.pixelColor(540, 420), colourOf(ColourRole::AnswerFace));  // answer 2
    EXPECT_EQ(image.pixelColor(centre(task(1))), colourOf(ColourRole::TaskFace));

    // Clicks on the heading, the text and the background don't reach the board.
    const QImage before = render();
    click(centre(task(4)));
    click(centre(find(Layout::kHelpText.name)));
    click(centre(find(Layout::kHelpHeading.name)));
    click(centre(task(6)));
    EXPECT_EQ(chosenTag(), 2);
    // The part of answer 2 under the panel is the panel's; the rest is the answer's.
    click(QPoint(520, 420));
    EXPECT_EQ(render(), before);
    click(QPoint(600, 420));
    EXPECT_EQ(doneText(), "1");

    // Task cells outside the panel work as usual.
    click(centre(task(3)));
    click(textOf(answer(3)));
    EXPECT_EQ(doneText(), "2");
}

TEST_F(HelpPanelTest, OpeningAndClosingLeavesTheGameAlone)
{
    click(textOf(task(5)));
    click(find(Layout::kHelpButton.name));
    click(find(Layout::kCloseButton.name));
    EXPECT_EQ(chosenTag(), 5);
    click(textOf(answer(5)));
    EXPECT_EQ(doneText(), "1");
    EXPECT_EQ(errorText(), "0");
}

TEST_F(HelpPanelTest, FocusChainRunsThroughTheButtonsIncludingTheHiddenClose)
{
    const auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("(none)");
    };
    EXPECT_EQ(focused(), Layout::kHelpButton.name);
    const char* order[] = {Layout::kRepeatButton.name, Layout::kExitButton.name,
                           Layout::kCloseButton.name, Layout::kHelpButton.name,
                               Layout::kRepeatButton.name};
    for (const char* name : order) {
        QTest::keyClick(handle_, Qt::Key_Tab);
        EXPECT_EQ(focused(), name);
    }
    const char* reverse[] = {Layout::kHelpButton.name, Layout::kCloseButton.name,
                             Layout::kExitButton.name};
    for (const char* name : reverse) {
        QTest::keyClick(handle_, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), name);
    }
    // On to the hidden "закрыть": Space there shows nothing and changes nothing.
    QTest::keyClick(handle_, Qt::Key_Tab);
    ASSERT_EQ(focused(), Layout::kCloseButton.name);
    const QImage before = render();
    QTest::keyClick(handle_, Qt::Key_Space);
    EXPECT_EQ(helpWidth(), 0);
    EXPECT_EQ(render(), before);
    QTest::keyClick(handle_, Qt::Key_Tab);
    EXPECT_EQ(focused(), Layout::kHelpButton.name);

    // Clicking the cells never takes the focus.
    click(textOf(task(1)));
    click(emptyPart(answer(1)));
    EXPECT_EQ(focused(), Layout::kHelpButton.name);
}

TEST_F(HelpPanelTest, SpaceAndEnterPressTheFocusedButton)
{
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        find(Layout::kHelpButton.name)->setFocus();
        QTest::keyClick(handle_, key);
        EXPECT_EQ(helpWidth(), 516);
        find(Layout::kCloseButton.name)->setFocus();
        QTest::keyClick(handle_, key);
        EXPECT_EQ(helpWidth(), 0);
    }
    click(emptyPart(answer(1)));
    ASSERT_EQ(errorText(), "1");
    find(Layout::kRepeatButton.name)->setFocus();
    QTest::keyClick(handle_, Qt::Key_Return);
    EXPECT_EQ(errorText(), "0");
}

// The instructions' lines stand 22 pixels apart on every Qt, whatever line spacing the font
// reports. The first and the fourth line both begin with "     При", so that stretch of them is
// the same pixels three lines, 66 pixels, further down.
TEST_F(HelpPanelTest, InstructionLinesStandTwentyTwoPixelsApart)
{
    click(find(Layout::kHelpButton.name));
    auto* text = find<WrappedText>(Layout::kHelpText.name);
    const QImage image = render();
    const QPoint origin = at(text, QPoint(0, 0));
    const int stretch = text->fontMetrics().horizontalAdvance(QStringLiteral("     При"));
    int ink = 0;
    int different = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < stretch; ++x) {
            const QColor first = image.pixelColor(origin + QPoint(x, y));
            ink += first != QColor(Qt::white) ? 1 : 0;
            different += first != image.pixelColor(origin + QPoint(x, y + 66)) ? 1 : 0;
        }
    EXPECT_GT(ink, 50) << "no text where the first line begins";
    EXPECT_EQ(different, 0) << "the fourth line does not begin 66 pixels below the first";
}

}  // namespace
