// Clicks on the board while another mouse button is held, or while the help panel opens over
// the cell under the pointer. The toolkit then hands every mouse event to the control the first
// button went down on, wherever the pointer is; a click still needs the left press and its
// release over the same control.

#include "card_lookup.h"
#include "shown_window.h"
#include "window_probe.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class HeldButton {
public:
    explicit HeldButton(const WindowProbe& probe) : probe_(probe) {}

    QPoint emptyPart(const char* cellName) const
    {
        return probe_.inWindow(cell(cellName)).topLeft() + QPoint(10, 85);
    }
    QPoint text(const char* cellName) const
    {
        return probe_.inWindow(cell(cellName)->label()).center();
    }
    void press(Qt::MouseButton button, QPoint at) const
    {
        QTest::mouseMove(handle(), at);
        QTest::mousePress(handle(), button, Qt::NoModifier, at);
    }
    void release(Qt::MouseButton button, QPoint at) const
    {
        QTest::mouseMove(handle(), at);
        QTest::mouseRelease(handle(), button, Qt::NoModifier, at);
    }
    void key(Qt::Key key) const { QTest::keyClick(handle(), key); }

private:
    BoardCellWidget* cell(const char* name) const
    {
        return probe_.cell(*CardLookup::findByName(name));
    }
    QWindow* handle() const { return probe_.window->windowHandle(); }

    const WindowProbe& probe_;
};

struct HeldCase {
    const char* name;
    std::function<void(const HeldButton&)> act;
    int errors;  // nothing is chosen, so a click on an answer counts as an error
    PairTag selected;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

// Answer 1 is GroupBox76, answer 2 GroupBox75, answer 6 GroupBox78; task 4 is GroupBox59, in the
// part of the board that the help panel covers.
const HeldCase kHeldCases[] = {
    {"LeftPressedOnOneCellReleasedOnTheCellRightWasPressedOn",
     [](const HeldButton& h) {
         h.press(Qt::RightButton, h.emptyPart("GroupBox75"));
         h.press(Qt::LeftButton, h.emptyPart("GroupBox76"));
         h.release(Qt::LeftButton, h.emptyPart("GroupBox75"));
         h.release(Qt::RightButton, h.emptyPart("GroupBox75"));
     },
     0, 0},
    {"LeftPressedOnTheTextReleasedOnTheEmptyPartWhileRightIsHeld",
     [](const HeldButton& h) {
         h.press(Qt::RightButton, h.emptyPart("GroupBox78"));
         h.press(Qt::LeftButton, h.text("GroupBox78"));
         h.release(Qt::LeftButton, h.emptyPart("GroupBox78"));
         h.release(Qt::RightButton, h.emptyPart("GroupBox78"));
     },
     0, 0},
    {"ReleasedWhereTheHelpPanelOpenedMeanwhile",
     [](const HeldButton& h) {
         h.press(Qt::LeftButton, h.emptyPart("GroupBox59"));
         h.key(Qt::Key_Space);  // "?" has the focus: the panel now lies over the cell
         h.release(Qt::LeftButton, h.emptyPart("GroupBox59"));
     },
     0, 0},
    {"LeftClickOnTheCellRightIsHeldOn",
     [](const HeldButton& h) {
         h.press(Qt::RightButton, h.emptyPart("GroupBox76"));
         h.press(Qt::LeftButton, h.text("GroupBox76"));
         h.release(Qt::LeftButton, h.text("GroupBox76"));
         h.release(Qt::RightButton, h.emptyPart("GroupBox76"));
     },
     1, 0},
    {"RightPressedAndReleasedDuringALeftClick",
     [](const HeldButton& h) {
         h.press(Qt::LeftButton, h.emptyPart("GroupBox76"));
         h.press(Qt::RightButton, h.emptyPart("GroupBox75"));
         h.release(Qt::RightButton, h.emptyPart("GroupBox75"));
         h.release(Qt::LeftButton, h.text("GroupBox76"));
     },
     1, 0},
    {"LeftPressedOnTheEmptyPartReleasedOnItsTextWhileMiddleIsHeld",
     [](const HeldButton& h) {
         h.press(Qt::MiddleButton, h.emptyPart("GroupBox59"));
         h.press(Qt::LeftButton, h.emptyPart("GroupBox59"));
         h.release(Qt::LeftButton, h.text("GroupBox59"));
         h.release(Qt::MiddleButton, h.emptyPart("GroupBox59"));
     },
     0, 4},
};

class HeldButtonTest : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldButtonTest, ClickNeedsTheLeftPressAndReleaseOverOneControl)
{
    const OpenDrill open = shownWindow();
    ASSERT_NE(open.window, nullptr);
    const WindowProbe probe(*open.drill, *open.window);
    ASSERT_EQ(probe.missing(), "");

    GetParam().act(HeldButton(probe));

    const MatchingGame& game = open.drill->game();
    EXPECT_EQ(game.errorCount(), GetParam().errors);
    EXPECT_EQ(game.doneCount(), 0);
    const BoardCell* chosen = game.chosenTask();
    EXPECT_EQ(chosen != nullptr ? game.tagOf(*chosen) : 0, GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldButtonTest, ::testing::ValuesIn(kHeldCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
