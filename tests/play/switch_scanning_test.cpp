// Play with switches on the window, headless, opened as the command line opens it (--switch
// alone, --two-switches): the highlight (the focus) moves as the hand-stepped timer and the test's
// clock let time pass, the switch keys press what it is on, and the scan begins again after every
// press. No test waits in real time. The targets are named as the layout names them.
#include "card_lookup.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "exercise/card_set.h"
#include "main_window/main_window.h"
#include "shown_window.h"
#include "stepped_timer.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kPace{1500};
constexpr milliseconds kIgnore{500};

// The drill's board at start, tasks row by row, then answers row by row, then "Повторить" and
// "?": never "выход" (BitBtn6).
const std::vector<std::string> kStartRound = {
    "GroupBox58", "GroupBox61", "GroupBox62", "GroupBox59", "GroupBox63", "GroupBox60",
    "GroupBox77", "GroupBox75", "GroupBox76", "GroupBox79", "GroupBox78", "GroupBox80",
    "BitBtn5",    "BitBtn1",
};
// "3,2 : 0,4" (the first task) and its candidates: "0,4", "2,1", "8" (its answer), ...
const std::string kFirstTask = "GroupBox58";
const std::string kFirstCandidate = "GroupBox77";

StartOptions OneSwitch(milliseconds ignore = kIgnore)
{
    ScanSettings scan;
    scan.pace = kPace;
    scan.ignoreRepeat = ignore;
    return {.keyboard = false, .scan = scan};
}

StartOptions TwoSwitches()
{
    ScanSettings scan;
    scan.switches = ScanSettings::Switches::Two;
    return {.keyboard = false, .scan = scan};
}

class SwitchScanningTest : public ::testing::Test {
protected:
    void SetUp() override { Open(OneSwitch()); }

    // As the command line opens it, without --keyboard: the scan keeps keyboard play on itself.
    void Open(const StartOptions& options)
    {
        open = {};
        SteppedTime time;
        open = ShownWindow(options, std::make_shared<QtAccessibleNotices>(), time.Make());
        window = open.window.get();
        ASSERT_NE(window, nullptr);
        handle = window->windowHandle();
        timer = time.timer;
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
    void Switch(Qt::Key key = Qt::Key_Space,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(handle, key, modifiers);
        // The scan acts once the key has gone its way.
        QCoreApplication::processEvents();
    }
    // Long enough after the last press for the next to count, too short for a step.
    void Later() const { timer->Advance(kIgnore + milliseconds(100)); }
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
    // Every target the scan lights from now on, steps at a time.
    std::vector<std::string> Visit(std::size_t steps) const
    {
        std::vector<std::string> visited;
        for (std::size_t i = 0; i < steps; ++i) {
            timer->Step();
            visited.push_back(Highlighted());
        }
        return visited;
    }
    void Click(QWidget* widget) const
    {
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier,
                          widget->mapTo(window, widget->rect().center()));
        // The scan begins again once the click is done with.
        QCoreApplication::processEvents();
    }
    const MatchingGame& Game() const { return open.drill->game(); }
    // The tag of the task chosen last; 0 while none is.
    PairTag ChosenTag() const
    {
        const BoardCell* task = Game().chosenTask();
        return task != nullptr ? Game().tagOf(*task) : 0;
    }

    OpenDrill open;
    MainWindow* window = nullptr;
    QWindow* handle = nullptr;
    SteppedTimer* timer = nullptr;
};

TEST_F(SwitchScanningTest, RunsThroughTheBoardThenTheButtonsAndRoundAgain)
{
    EXPECT_TRUE(timer->running());
    std::vector<std::string> visited{Highlighted()};
    const std::vector<std::string> more = Visit(kStartRound.size());
    visited.insert(visited.end(), more.begin(), more.end());
    std::vector<std::string> expected = kStartRound;
    expected.push_back(kStartRound.front());
    EXPECT_EQ(visited, expected);
    // Scanning presses nothing by itself.
    EXPECT_EQ(ChosenTag(), 0);
    EXPECT_EQ(Game().errorCount(), 0);
}

TEST_F(SwitchScanningTest, TheSwitchAloneKeepsKeyboardPlayOn)
{
    // Started with --switch and nothing else: a helper's arrows and Tab work on the board.
    ASSERT_EQ(Highlighted(), kFirstTask);
    QTest::keyClick(handle, Qt::Key_Down);
    EXPECT_EQ(Highlighted(), "GroupBox59");
    QTest::keyClick(handle, Qt::Key_Tab);
    EXPECT_EQ(Highlighted(), "BitBtn5");
    EXPECT_NE(window->board()->cellAt(2, 2).focusPolicy(), Qt::NoFocus);
}

TEST_F(SwitchScanningTest, TheFirstTargetStaysTwiceThePace)
{
    const auto expectPause = [&](const std::string& first, const std::string& second,
                                 const char* when) {
        EXPECT_EQ(Highlighted(), first) << when;
        timer->Advance(2 * kPace - milliseconds(1));
        EXPECT_EQ(Highlighted(), first) << when << ": moved before twice the pace";
        timer->Advance(milliseconds(1));
        EXPECT_EQ(Highlighted(), second) << when << ": no move at twice the pace";
        // From there on, the pace.
        timer->Advance(kPace - milliseconds(1));
        EXPECT_EQ(Highlighted(), second) << when;
        timer->Advance(milliseconds(1));
        EXPECT_NE(Highlighted(), second) << when;
    };
    expectPause(kFirstTask, kStartRound[1], "at start");
    ASSERT_TRUE(StepTo(kFirstTask));
    Switch();
    ASSERT_EQ(ChosenTag(), 1);
    expectPause(kFirstCandidate, "GroupBox75", "after a press");
}

struct RepeatCase {
    const char* name;
    milliseconds ignore;  // --switch-ignore
    milliseconds gap;     // between the two taps
    bool secondCounts;
};

class DoubleTapTest : public SwitchScanningTest, public ::testing::WithParamInterface<RepeatCase> {
protected:
    void SetUp() override { Open(OneSwitch(GetParam().ignore)); }
};

TEST_P(DoubleTapTest, ASecondTapTooSoonIsTheFirstAgain)
{
    // Two taps on the first task: the first chooses it and lights its first candidate, which a
    // second tap that counted would press, a miss.
    ASSERT_EQ(Highlighted(), kFirstTask);
    Switch();
    ASSERT_EQ(ChosenTag(), 1);
    ASSERT_EQ(Highlighted(), kFirstCandidate);
    timer->Advance(GetParam().gap);
    Switch();
    EXPECT_EQ(Game().errorCount(), GetParam().secondCounts ? 1 : 0);
    EXPECT_EQ(Highlighted(), kFirstCandidate);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, DoubleTapTest,
    ::testing::Values(RepeatCase{"tremor_120ms", kIgnore, milliseconds(120), false},
                      RepeatCase{"just_inside_0_5s", kIgnore, milliseconds(499), false},
                      RepeatCase{"at_0_5s", kIgnore, milliseconds(500), true},
                      RepeatCase{"longer_ignore_1s", milliseconds(1000), milliseconds(800), false},
                      RepeatCase{"no_ignore", milliseconds(0), milliseconds(0), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchScanningTest, PlaysAMatchAndAMissWithTheSwitchAlone)
{
    // The first task is highlighted at once; pressing it puts its candidates first.
    const int starts = timer->starts();
    Switch();
    EXPECT_EQ(ChosenTag(), 1);
    EXPECT_EQ(Highlighted(), kFirstCandidate);
    EXPECT_EQ(timer->starts(), starts + 1) << "the pace starts again from the press";

    ASSERT_TRUE(StepTo("GroupBox76"));  // "8", the answer to "3,2 : 0,4"
    Switch(Qt::Key_Return);
    EXPECT_EQ(Game().doneCount(), 1);
    // From the beginning again: the solved task is passed over.
    EXPECT_EQ(Highlighted(), "GroupBox61");

    Later();
    Switch(Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's Enter: "0,084 : 0,04"
    EXPECT_EQ(ChosenTag(), 2);
    EXPECT_EQ(Highlighted(), kFirstCandidate);  // "0,4": not its answer
    Later();
    Switch();
    EXPECT_EQ(Game().errorCount(), 1);
    EXPECT_EQ(Game().colour(*CardLookup::FindByName("GroupBox77")), ColourRole::Wrong);
    // The solved answer is left out of the candidates.
    for (const std::string& name : Visit(kStartRound.size())) {
        EXPECT_NE(name, "GroupBox76");
        EXPECT_NE(name, "GroupBox58");
    }
}

TEST_F(SwitchScanningTest, AKeyHeldDownPressesOnce)
{
    QTest::keyPress(handle, Qt::Key_Space);
    EXPECT_EQ(ChosenTag(), 1);
    EXPECT_EQ(Highlighted(), kFirstCandidate);
    // The key repeats while held: as the platform sends it, a press marked as a repeat.
    Later();
    for (int i = 0; i < 5; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    }
    // A press not marked as a repeat before the release, as some switch interfaces send.
    QTest::keyPress(handle, Qt::Key_Space);
    EXPECT_EQ(Game().errorCount(), 0);
    EXPECT_EQ(Highlighted(), kFirstCandidate);
    QTest::keyRelease(handle, Qt::Key_Space);
    // Released, the next press counts.
    Switch();
    EXPECT_EQ(Game().errorCount(), 1);
}

TEST_F(SwitchScanningTest, RestsAfterThreeRoundsAndAPressOnlyWakesIt)
{
    const std::vector<std::string> visited = Visit(3 * kStartRound.size());
    EXPECT_EQ(visited.back(), "BitBtn1") << "the third round ends on «?»";
    EXPECT_EQ(std::count(visited.begin(), visited.end(), kFirstTask), 2) << "rounds 2 and 3";
    EXPECT_FALSE(timer->running()) << "resting";
    timer->Advance(milliseconds(60000));
    EXPECT_EQ(Highlighted(), "BitBtn1") << "the ring stays where it rests";

    // The press wakes the scan and presses nothing, though the ring was on «?».
    Switch();
    EXPECT_FALSE(window->helpPanel()->isShown());
    EXPECT_EQ(Highlighted(), kFirstTask);
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(timer->remaining(), 2 * kPace) << "the first target's pause on waking";
    // Awake, presses count again, and the rounds are counted afresh from the last press; the
    // chosen task leaves the order, one target shorter.
    Later();
    Switch();
    EXPECT_EQ(ChosenTag(), 1);
    const std::size_t round = kStartRound.size() - 1;
    Visit(3 * round - 1);
    EXPECT_TRUE(timer->running()) << "three whole rounds since the last press are not over yet";
    Visit(1);
    EXPECT_FALSE(timer->running());
}

TEST_F(SwitchScanningTest, AfterTheWinRepeatComesFirstAndTheScanRests)
{
    for (PairTag tag = 1; tag <= CardSet::kPairs; ++tag) {
        window->board()->widgetFor(*CardLookup::TaskFor(tag)).press();
        window->board()->widgetFor(*CardLookup::AnswerFor(tag)).press();
    }
    ASSERT_EQ(Game().doneCount(), CardSet::kPairs);
    // The last answer, pressed by the switch.
    Click(&window->board()->cellAt(0, 4));
    EXPECT_EQ(Highlighted(), "BitBtn5");
    EXPECT_EQ(Visit(6), (std::vector<std::string>{"BitBtn1", "BitBtn5", "BitBtn1", "BitBtn5",
                                                  "BitBtn1", "BitBtn1"}));
    EXPECT_FALSE(timer->running());
    Switch();
    EXPECT_EQ(Game().doneCount(), CardSet::kPairs) << "the waking press repeats nothing";
    EXPECT_EQ(Highlighted(), "BitBtn5");
    Later();
    Switch();
    EXPECT_EQ(Game().doneCount(), 0) << "«Повторить»";
    EXPECT_EQ(Highlighted(), kFirstTask);
}

TEST_F(SwitchScanningTest, NoSwitchPressEndsTheLesson)
{
    for (const std::string& name : Visit(3 * kStartRound.size()))
        EXPECT_NE(name, "BitBtn6");
    // A helper's Tab puts the focus on «выход»: the switch still does not close the window.
    Later();
    Switch();  // wakes
    window->scoreColumn()->exitButton()->setFocus(Qt::TabFocusReason);
    Later();
    Switch();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Highlighted(), kFirstTask) << "the scan begins again, having pressed nothing";
}

TEST_F(SwitchScanningTest, TheSwitchPressesWhatTheArrowsMovedTheRingTo)
{
    Switch();  // the first task
    ASSERT_EQ(Highlighted(), kFirstCandidate);  // "0,4", at row 2, column 4
    // Off the scan's path, onto blank cells: the press goes there, and a blank does nothing.
    QTest::keyClick(handle, Qt::Key_Left);
    QTest::keyClick(handle, Qt::Key_Up);
    ASSERT_EQ(window->board()->cellAt(1, 3).objectName().toStdString(), Highlighted());
    Later();
    Switch();
    EXPECT_EQ(Game().errorCount(), 0) << "the candidate the scan last lit was pressed";
    EXPECT_EQ(Highlighted(), kFirstCandidate) << "and the scan begins again";
    // Onto the right answer, "8", at row 3, column 4.
    QTest::keyClick(handle, Qt::Key_Down);
    Later();
    Switch();
    EXPECT_EQ(Game().doneCount(), 1);
}

TEST_F(SwitchScanningTest, AClickRestartsTheScanAfterWhatItDoes)
{
    ASSERT_TRUE(StepTo("GroupBox79"));
    // The pupil's helper clicks the third task: its candidates come first.
    Click(Cell("GroupBox62"));
    EXPECT_EQ(ChosenTag(), 3);
    EXPECT_EQ(Highlighted(), kFirstCandidate);
    EXPECT_EQ(timer->remaining(), 2 * kPace);
    // Resting, a click wakes it.
    Visit(3 * kStartRound.size());
    ASSERT_FALSE(timer->running());
    Click(&window->board()->cellAt(4, 0));  // a blank cell
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(Highlighted(), kFirstCandidate);
}

TEST_F(SwitchScanningTest, WithTheHelpOpenCloseComesFirstAndOnlyWhatIsWhollyInView)
{
    ASSERT_TRUE(StepTo("BitBtn1"));
    Switch();
    ASSERT_TRUE(window->helpPanel()->isShown());
    EXPECT_EQ(Highlighted(), "BitBtn2");
    const HelpPanel& panel = *window->helpPanel();
    const QRect over(panel.mapTo(window, QPoint(0, 0)), panel.size());
    std::vector<std::string> round;
    for (int i = 0; i < CardSet::kCellCount; ++i) {
        timer->Step();
        if (Highlighted() == "BitBtn2")
            break;
        round.push_back(Highlighted());
        if (auto* cell = qobject_cast<BoardCellWidget*>(QApplication::focusWidget())) {
            const QRect r(cell->mapTo(window, QPoint(0, 0)), cell->size());
            EXPECT_FALSE(r.intersects(over)) << Highlighted() << " lies partly under the panel";
        }
    }
    EXPECT_EQ(Highlighted(), "BitBtn2") << "round again to close";
    ASSERT_GE(round.size(), 1U);
    EXPECT_EQ(round.back(), "BitBtn5");
    EXPECT_EQ(std::count(round.begin(), round.end(), "BitBtn1"), 0);
    // Some cell is partly covered and left out, though its middle is in view.
    bool partlyCovered = false;
    for (const BoardCell& cell : CardSet::Cells()) {
        const BoardCellWidget& w = window->board()->widgetFor(cell);
        const QRect r(w.mapTo(window, QPoint(0, 0)), w.size());
        if (cell.role != CellRole::Blank && r.intersects(over) && !w.isCovered()) {
            partlyCovered = true;
            EXPECT_EQ(std::count(round.begin(), round.end(), CardLookup::NameOf(cell)), 0) << CardLookup::NameOf(cell);
        }
    }
    EXPECT_TRUE(partlyCovered) << "the layout has no cell half under the panel any more";

    Later();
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
    QCoreApplication::processEvents();
    EXPECT_FALSE(timer->running());

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(Highlighted(), kStartRound.front()) << "the scan begins again";
    timer->Step();
    EXPECT_EQ(Highlighted(), kStartRound[1]);
}

// With a screen reader, the result of a press is told before the next highlight: the ring stays
// on what was pressed for one pace, then the scan begins again.
TEST_F(SwitchScanningTest, WithAScreenReaderTheResultComesBeforeTheNextHighlight)
{
    QAccessible::setActive(true);
    Switch();
    EXPECT_EQ(ChosenTag(), 1);
    EXPECT_EQ(Highlighted(), kFirstTask) << "the focus moved on with the result";
    timer->Advance(kPace - milliseconds(1));
    EXPECT_EQ(Highlighted(), kFirstTask);
    timer->Advance(milliseconds(1));
    EXPECT_EQ(Highlighted(), kFirstCandidate);
    EXPECT_EQ(timer->remaining(), 2 * kPace) << "then the first target's pause";
    // A press while the result is told only brings the scan back: the solved answer, still lit,
    // is not pressed again.
    ASSERT_TRUE(StepTo("GroupBox76"));
    Switch();
    ASSERT_EQ(Game().doneCount(), 1);
    EXPECT_EQ(Highlighted(), "GroupBox76");
    Later();
    Switch();
    EXPECT_EQ(Game().doneCount(), 1);
    EXPECT_EQ(Highlighted(), "GroupBox61");
    QAccessible::setActive(false);
}

class TwoSwitchesTest : public SwitchScanningTest {
protected:
    void SetUp() override { Open(TwoSwitches()); }
};

TEST_F(TwoSwitchesTest, SpaceMovesEnterPressesAndNothingMovesByItself)
{
    EXPECT_EQ(Highlighted(), kFirstTask) << "the first target lit at start";
    EXPECT_FALSE(timer->running());
    timer->Advance(milliseconds(60000));
    EXPECT_EQ(Highlighted(), kFirstTask);

    // Space goes one target on each press: the whole round, no «выход», round again.
    std::vector<std::string> visited{Highlighted()};
    for (std::size_t i = 0; i < kStartRound.size(); ++i) {
        Later();
        Switch(Qt::Key_Space);
        visited.push_back(Highlighted());
    }
    std::vector<std::string> expected = kStartRound;
    expected.push_back(kStartRound.front());
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(ChosenTag(), 0) << "moving presses nothing";

    // Enter presses: the task chosen, its candidates first.
    Later();
    Switch(Qt::Key_Return);
    EXPECT_EQ(ChosenTag(), 1);
    EXPECT_EQ(Highlighted(), kFirstCandidate);
    // Moving at once after a press counts: the two switches are two.
    Switch(Qt::Key_Space);
    EXPECT_EQ(Highlighted(), "GroupBox75");
    // A double tap of the move switch moves once.
    Later();
    Switch(Qt::Key_Space);
    timer->Advance(milliseconds(150));
    Switch(Qt::Key_Space);
    EXPECT_EQ(Highlighted(), "GroupBox76");
    // The keypad's Enter presses too: "8", the match.
    Later();
    Switch(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Game().doneCount(), 1);
    EXPECT_EQ(Highlighted(), "GroupBox61");
    EXPECT_FALSE(timer->running());
}

}  // namespace
