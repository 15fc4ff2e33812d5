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
    auto* panel = window->helpPanel();
    EXPECT_EQ(panel->geometry(), QRect(16, 154, 0, 304));
    Click(Find(Layout::kHelpButton.name));
    EXPECT_EQ(panel->geometry(), QRect(16, 154, 516, 304));
    Click(Find(Layout::kHelpButton.name));  // neither button toggles
    EXPECT_EQ(HelpWidth(), 516);
    Click(Find(Layout::kCloseButton.name));
    EXPECT_EQ(panel->geometry(), QRect(16, 154, 0, 304));
    Find(Layout::kCloseButton.name)->setFocus();
    QTest::keyClick(handle, Qt::Key_Space);  // pressed while hidden: nothing changes
    EXPECT_EQ(HelpWidth(), 0);
}

TEST_F(HelpPanelTest, ContentsAreTheHeadingTheInstructionsAndTheCloseButton)
{
    Click(Find(Layout::kHelpButton.name));
    auto* heading = Find<TextLabel>(Layout::kHelpHeading.name);
    EXPECT_EQ(heading->text(), QStringLiteral("справка"));
    EXPECT_EQ(heading->pos(), QPoint(8, 8));
    EXPECT_TRUE(heading->font().italic());
    EXPECT_EQ(heading->font().pixelSize(), 19);

    auto* text = Find<WrappedText>(Layout::kHelpText.name);
    EXPECT_EQ(text->text(),
              QStringLiteral("     При выполнении работы следует нажать на фигуру с выражением "
                             "задания и затем на фигуру с ответом. \r\n     При верном решении "
                             "прямоугольники поменяются местами. "));
    // Wrapped between words at 468 pixels: five lines of 22.
    EXPECT_EQ(text->geometry(), QRect(16, 56, 468, 110));

    auto* close = Find<QPushButton>(Layout::kCloseButton.name);
    EXPECT_EQ(close->geometry(), QRect(368, 248, 102, 30));
    EXPECT_EQ(close->text(), QStringLiteral("закрыть"));

    // Maroon heading on white: red 128, green 0, blue 0, told apart from pure red. An edge pixel
    // mixes the ink with the white by its coverage, which the green channel gives away; the
    // ink's red follows from that. Only well-covered pixels count, so rounding stays small.
    const QImage image = Render();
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
    Click(TextOf(Task(2)));
    Click(Find(Layout::kHelpButton.name));
    const QImage image = Render();
    // Task 4 lies entirely under the panel: white there, not the button face.
    EXPECT_EQ(image.pixelColor(Centre(Task(4))), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(Centre(Task(5))), QColor(Qt::white));
    // The panel's edge: x 16 to 532, y 154 to 458, in client coordinates.
    EXPECT_EQ(image.pixelColor(20, 300), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(530, 200), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(540, 250), QColor(Qt::white));  // blank cell, white anyway
    EXPECT_EQ(image.pixelColor(540, 420), ColourOf(ColourRole::AnswerFace));  // answer 2
    EXPECT_EQ(image.pixelColor(Centre(Task(1))), ColourOf(ColourRole::TaskFace));

    // Clicks on the heading, the text and the background don't reach the board.
    const QImage before = Render();
    Click(Centre(Task(4)));
    Click(Centre(Find(Layout::kHelpText.name)));
    Click(Centre(Find(Layout::kHelpHeading.name)));
    Click(Centre(Task(6)));
    EXPECT_EQ(ChosenTag(), 2);
    // The part of answer 2 under the panel is the panel's; the rest is the answer's.
    Click(QPoint(520, 420));
    EXPECT_EQ(Render(), before);
    Click(QPoint(600, 420));
    EXPECT_EQ(DoneText(), "1");

    // Task cells outside the panel work as usual.
    Click(Centre(Task(3)));
    Click(TextOf(Answer(3)));
    EXPECT_EQ(DoneText(), "2");
}

TEST_F(HelpPanelTest, OpeningAndClosingLeavesTheGameAlone)
{
    Click(TextOf(Task(5)));
    Click(Find(Layout::kHelpButton.name));
    Click(Find(Layout::kCloseButton.name));
    EXPECT_EQ(ChosenTag(), 5);
    Click(TextOf(Answer(5)));
    EXPECT_EQ(DoneText(), "1");
    EXPECT_EQ(ErrorText(), "0");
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
        QTest::keyClick(handle, Qt::Key_Tab);
        EXPECT_EQ(focused(), name);
    }
    const char* reverse[] = {Layout::kHelpButton.name, Layout::kCloseButton.name,
                             Layout::kExitButton.name};
    for (const char* name : reverse) {
        QTest::keyClick(handle, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), name);
    }
    // On to the hidden "закрыть": Space there shows nothing and changes nothing.
    QTest::keyClick(handle, Qt::Key_Tab);
    ASSERT_EQ(focused(), Layout::kCloseButton.name);
    const QImage before = Render();
    QTest::keyClick(handle, Qt::Key_Space);
    EXPECT_EQ(HelpWidth(), 0);
    EXPECT_EQ(Render(), before);
    QTest::keyClick(handle, Qt::Key_Tab);
    EXPECT_EQ(focused(), Layout::kHelpButton.name);

    // Clicking the cells never takes the focus.
    Click(TextOf(Task(1)));
    Click(EmptyPart(Answer(1)));
    EXPECT_EQ(focused(), Layout::kHelpButton.name);
}

TEST_F(HelpPanelTest, SpaceAndEnterPressTheFocusedButton)
{
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        Find(Layout::kHelpButton.name)->setFocus();
        QTest::keyClick(handle, key);
        EXPECT_EQ(HelpWidth(), 516);
        Find(Layout::kCloseButton.name)->setFocus();
        QTest::keyClick(handle, key);
        EXPECT_EQ(HelpWidth(), 0);
    }
    Click(EmptyPart(Answer(1)));
    ASSERT_EQ(ErrorText(), "1");
    Find(Layout::kRepeatButton.name)->setFocus();
    QTest::keyClick(handle, Qt::Key_Return);
    EXPECT_EQ(ErrorText(), "0");
}

// The instructions' lines stand 22 pixels apart on every Qt, whatever line spacing the font
// reports. The first and the fourth line both begin with "     При", so that stretch of them is
// the same pixels three lines, 66 pixels, further down.
TEST_F(HelpPanelTest, InstructionLinesStandTwentyTwoPixelsApart)
{
    Click(Find(Layout::kHelpButton.name));
    auto* text = Find<WrappedText>(Layout::kHelpText.name);
    const QImage image = Render();
    const QPoint origin = At(text, QPoint(0, 0));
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
