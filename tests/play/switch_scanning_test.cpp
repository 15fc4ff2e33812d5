// Play with one switch on the window, headless: the highlight (the focus) moves one step each
// time the hand-stepped timer fires, Space or Enter presses what it is on, and the scan begins
// again after every press. The targets are named as the layout names them.
#include "card_lookup.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "exercise/card_set.h"
#include "main/main_window.h"
#include "play/switch_scanning.h"
#include "shown_window.h"
#include "stepped_timer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

// The drill's board at start, tasks row by row, then answers row by row.
const std::vector<std::string> kStartRound = {
    "GroupBox58", "GroupBox61", "GroupBox62", "GroupBox59", "GroupBox63", "GroupBox60",
    "GroupBox77", "GroupBox75", "GroupBox76", "GroupBox79", "GroupBox78", "GroupBox80",
    "BitBtn5",    "BitBtn1",    "BitBtn6",
};

class SwitchScanningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // As --switch opens it, but paced by a timer stepped by hand.
        window = ShownWindow(StartOptions{.keyboard = true});
        ASSERT_NE(window, nullptr);
        handle = window->windowHandle();
        auto stepped = std::make_unique<SteppedTimer>();
        timer = stepped.get();
        new SwitchScanning(*window, std::move(stepped), milliseconds(1500));
    }

    static std::string Highlighted()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "(none)";
    }
    BoardCellWidget* Cell(const char* name) const
    {
        return &window->board()->widgetFor(*CardLookup::FindByName(name));
    }
    void Switch(Qt::Key key = Qt::Key_Space) const { QTest::keyClick(handle, key); }
    // Steps until the highlight is on name; false if a whole round passes without it.
    bool StepTo(const std::string& name) const
    {
        for (int i = 0; i <= CardSet::kCellCount + 4; ++i) {
            if (Highlighted() == name)
                return true;
            timer->Step();
        }
        return false;
    }

    std::unique_ptr<MainWindow> window;
    QWindow* handle = nullptr;
    SteppedTimer* timer = nullptr;
};

TEST_F(SwitchScanningTest, RunsThroughTheBoardThenTheButtonsAndRoundAgain)
{
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(timer->interval(), milliseconds(1500));
    std::vector<std::string> visited{Highlighted()};
    for (std::size_t i = 0; i < kStartRound.size(); ++i) {
        timer->Step();
        visited.push_back(Highlighted());
    }
    std::vector<std::string> expected = kStartRound;
    expected.push_back(kStartRound.front());
    EXPECT_EQ(visited, expected);
    // Scanning presses nothing by itself.
    EXPECT_EQ(window->game().SelectedTag(), 0);
    EXPECT_EQ(window->game().ErrorCount(), 0);
}

TEST_F(SwitchScanningTest, PlaysAMatchAndAMissWithTheSwitchAlone)
{
    // The first task is highlighted at once; pressing it puts its candidates first.
    const int starts = timer->starts();
    Switch();
    EXPECT_EQ(window->game().SelectedTag(), 1);
    EXPECT_EQ(Highlighted(), "GroupBox77");
    EXPECT_EQ(timer->starts(), starts + 1) << "the pace starts again from the press";

    ASSERT_TRUE(StepTo("GroupBox76"));  // "8", the answer to "3,2 : 0,4"
    Switch(Qt::Key_Return);
    EXPECT_EQ(window->game().DoneCount(), 1);
    // From the beginning again: the solved task is passed over.
    EXPECT_EQ(Highlighted(), "GroupBox61");

    Switch(Qt::Key_Enter);            // "0,084 : 0,04"
    EXPECT_EQ(Highlighted(), "GroupBox77");  // "0,4": not its answer
    Switch();
    EXPECT_EQ(window->game().ErrorCount(), 1);
    EXPECT_EQ(Cell("GroupBox77")->colour(), ColourRole::clRed);
    // The solved answer is left out of the candidates.
    for (std::size_t i = 0; i < kStartRound.size(); ++i) {
        timer->Step();
        EXPECT_NE(Highlighted(), "GroupBox76");
        EXPECT_NE(Highlighted(), "GroupBox58");
    }
}

TEST_F(SwitchScanningTest, AKeyHeldDownPressesOnce)
{
    QTest::keyPress(handle, Qt::Key_Space);
    EXPECT_EQ(window->game().SelectedTag(), 1);
    EXPECT_EQ(Highlighted(), "GroupBox77");
    // The key repeats while held: as the platform sends it, a press marked as a repeat.
    for (int i = 0; i < 5; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    }
    // A press not marked as a repeat before the release, as some switch interfaces send.
    QTest::keyPress(handle, Qt::Key_Space);
    EXPECT_EQ(window->game().ErrorCount(), 0);
    EXPECT_EQ(Highlighted(), "GroupBox77");
    QTest::keyRelease(handle, Qt::Key_Space);
    // Released, the next press counts.
    Switch();
    EXPECT_EQ(window->game().ErrorCount(), 1);
}

TEST_F(SwitchScanningTest, WithTheHelpOpenCloseComesFirstAndOnlyWhatCanBeSeen)
{
    ASSERT_TRUE(StepTo("BitBtn1"));
    Switch();
    ASSERT_TRUE(window->helpPanel()->isShown());
    EXPECT_EQ(Highlighted(), "BitBtn2");
    std::vector<std::string> round;
    for (int i = 0; i < CardSet::kCellCount; ++i) {
        timer->Step();
        if (Highlighted() == "BitBtn2")
            break;
        round.push_back(Highlighted());
        if (auto* cell = qobject_cast<BoardCellWidget*>(QApplication::focusWidget())) {
            EXPECT_FALSE(cell->isCovered()) << Highlighted();
        }
    }
    EXPECT_EQ(Highlighted(), "BitBtn2") << "round again to close";
    ASSERT_GE(round.size(), 2U);
    EXPECT_EQ(round[round.size() - 2], "BitBtn5");
    EXPECT_EQ(round.back(), "BitBtn6");
    EXPECT_EQ(std::count(round.begin(), round.end(), "BitBtn1"), 0);
    EXPECT_LT(round.size(), kStartRound.size() - 1) << "the covered cells are left out";

    Switch();
    EXPECT_FALSE(window->helpPanel()->isShown());
    EXPECT_EQ(Highlighted(), kStartRound.front());
}

TEST_F(SwitchScanningTest, StandsStillWhileAnotherWindowIsActive)
{
    timer->Step();
    ASSERT_EQ(Highlighted(), kStartRound[1]);
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(timer->running());

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(Highlighted(), kStartRound.front()) << "the scan begins again";
    timer->Step();
    EXPECT_EQ(Highlighted(), kStartRound[1]);
}

TEST_F(SwitchScanningTest, ExitClosesTheWindowAndTheScanEnds)
{
    ASSERT_TRUE(StepTo("BitBtn6"));
    Switch();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(timer->running());
}

}  // namespace
