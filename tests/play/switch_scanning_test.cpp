// Play with switches on the window, headless, opened as the command line opens it (--switch
// alone, --two-switches): the highlight (the focus) moves as the hand-stepped timer and the test's
// clock let time pass, the switch keys press what it is on, and the scan begins again after every
// press. No test waits in real time. The switch's keys carry the test clock's time, as a
// platform's carry the moment they were made. The targets are named as the layout names them.
#include "card_lookup.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "desktop/appearance/colours.h"
#include "exercise/card_set.h"
#include "main_window/main_window.h"
#include "measured_contrast.h"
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

// The drill's board at start: the tasks row by row, then "?". No answer (one pressed before its
// task could only be a miss), no "Повторить" (it would wipe the game), never "выход" (BitBtn6).
const std::vector<std::string> kStartRound = {
    "GroupBox58", "GroupBox61", "GroupBox62", "GroupBox59", "GroupBox63", "GroupBox60", "BitBtn1",
};
// "3,2 : 0,4" (the first task) and its candidates: "0,4", "2,1", "8" (its answer), ...
const std::string kFirstTask = "GroupBox58";
const std::string kFirstCandidate = "GroupBox77";
const std::vector<std::string> kCandidates = {
    "GroupBox77", "GroupBox75", "GroupBox76", "GroupBox79", "GroupBox78", "GroupBox80",
};
const std::string kRepeat = "BitBtn5";
const std::string kHelp = "BitBtn1";

ScanSettings OneSwitchScan(milliseconds ignore = kIgnore)
{
    ScanSettings scan;
    scan.pace = kPace;
    scan.ignoreRepeat = ignore;
    return scan;
}

StartOptions OneSwitch(milliseconds ignore = kIgnore)
{
    return {.keyboard = false, .scan = OneSwitchScan(ignore)};
}

StartOptions TwoSwitches(milliseconds hold = milliseconds(0))
{
    ScanSettings scan;
    scan.switches = ScanSettings::Switches::Two;
    scan.hold = hold;
    return {.keyboard = false, .scan = scan};
}

// How a platform sends a key held down, after its first press.
enum class HeldKey {
    MarkedRepeats,  // presses marked as repeats (Qt's usual way)
    MarkedPairs,    // a release and a press, both marked (Qt on X when it sees the pair whole)
    PressesOnly,    // presses with no release between them (XKB's detectable auto-repeat)
    UnmarkedPairs,  // a release and a press of the same moment, unmarked, the press handled
                    // only after the release (X's repeat on a busy machine)
};

class SwitchScanningTest : public ::testing::Test {
protected:
    void SetUp() override { Open(OneSwitch()); }
    void TearDown() override { QAccessible::setActive(false); }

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
        clock = time.clock;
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
    // A key event as the platform delivers it to what has the focus, made now by the test's
    // clock unless told when.
    void Send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool autoRepeat = false) const
    {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        event.setTimestamp(static_cast<quint64>(clock->now().count()));
        QWidget* focused = QApplication::focusWidget();
        QApplication::sendEvent(focused != nullptr ? focused : window, &event);
    }
    // The switch goes down, or up; the scan acts once the key has gone its way.
    void Down(Qt::Key key = Qt::Key_Space) const
    {
        Send(QEvent::KeyPress, key);
        QCoreApplication::processEvents();
    }
    void Up(Qt::Key key = Qt::Key_Space) const
    {
        Send(QEvent::KeyRelease, key);
        QCoreApplication::processEvents();
    }
    void Switch(Qt::Key key = Qt::Key_Space,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        Send(QEvent::KeyPress, key, modifiers);
        Send(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::processEvents();
    }
    // The key held down for span, its repeats coming as the platform sends them: after X's
    // usual delay of 660 ms, one every 40 ms.
    void Hold(milliseconds span, HeldKey how, Qt::Key key = Qt::Key_Space) const
    {
        Down(key);
        milliseconds held{0};
        for (milliseconds at{660}; at < span; at += milliseconds(40)) {
            timer->Advance(at - held);
            held = at;
            switch (how) {
            case HeldKey::MarkedRepeats: Send(QEvent::KeyPress, key, Qt::NoModifier, true); break;
            case HeldKey::MarkedPairs:
                Send(QEvent::KeyRelease, key, Qt::NoModifier, true);
                Send(QEvent::KeyPress, key, Qt::NoModifier, true);
                break;
            case HeldKey::PressesOnly: Send(QEvent::KeyPress, key); break;
            case HeldKey::UnmarkedPairs:
                Send(QEvent::KeyRelease, key);
                QCoreApplication::processEvents();
                Send(QEvent::KeyPress, key);
                break;
            }
            QCoreApplication::processEvents();
        }
        timer->Advance(span - held);
        Up(key);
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
    // Every pair but the last matched by the board's own presses, as a mouse would.
    void SolveAllButTheLast() const
    {
        for (PairTag tag = 1; tag < CardSet::kPairs; ++tag) {
            window->board()->widgetFor(*CardLookup::TaskFor(tag)).press();
            window->board()->widgetFor(*CardLookup::AnswerFor(tag)).press();
        }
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
    TestClock* clock = nullptr;
};

TEST_F(SwitchScanningTest, RunsThroughTheTasksThenHelpAndRoundAgain)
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
    EXPECT_EQ(Highlighted(), kRepeat);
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
    expectPause(kFirstCandidate, kCandidates[1], "after a press");
}

TEST_F(SwitchScanningTest, OnceATaskIsChosenItsCandidatesComeFirstThenTheOtherTasks)
{
    Switch();
    ASSERT_EQ(ChosenTag(), 1);
    std::vector<std::string> round{Highlighted()};
    const std::vector<std::string> more = Visit(CardSet::kPairs + CardSet::kPairs);
    round.insert(round.end(), more.begin(), more.end());
    std::vector<std::string> expected = kCandidates;
    expected.insert(expected.end(), kStartRound.begin() + 1, kStartRound.end());
    expected.push_back(kCandidates.front());
    EXPECT_EQ(round, expected) << "no «Повторить» mid-game";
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
                      RepeatCase{"no_ignore", milliseconds(0), milliseconds(120), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchScanningTest, TheIgnoreTimeRunsFromTheLastPressThatCounted)
{
    // Taps at 0, 0.3 s and 0.6 s: the second is the first again, and the third, 0.6 s after the
    // one that counted, counts, though it comes only 0.3 s after the second.
    Switch();
    ASSERT_EQ(ChosenTag(), 1);
    timer->Advance(milliseconds(300));
    Switch();
    ASSERT_EQ(Game().errorCount(), 0);
    timer->Advance(milliseconds(300));
    Switch();
    EXPECT_EQ(Game().errorCount(), 1) << "the third tap pressed the first candidate, a miss";
}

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
    // The solved answer is left out of the candidates, and «Повторить» of the game.
    for (const std::string& name : Visit(2 * kCandidates.size())) {
        EXPECT_NE(name, "GroupBox76");
        EXPECT_NE(name, "GroupBox58");
        EXPECT_NE(name, kRepeat);
    }
}

struct HeldCase {
    const char* name;
    HeldKey how;
};

class HeldKeyTest : public SwitchScanningTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldKeyTest, AKeyHeldDownPressesOnce)
{
    // Four seconds on the first task: it is chosen, and the scan goes on over its candidates
    // while the key is held, none of them pressed.
    Hold(milliseconds(4000), GetParam().how);
    EXPECT_EQ(ChosenTag(), 1);
    EXPECT_EQ(Game().errorCount(), 0);
    EXPECT_EQ(Game().doneCount(), 0);
    EXPECT_NE(Highlighted(), kFirstCandidate) << "the scan moved on while the key was held";
    // Let go, the next press counts.
    const std::string lit = Highlighted();
    Later();
    Switch();
    EXPECT_EQ(Game().errorCount() + Game().doneCount(), 1) << lit << " pressed";
}

TEST_P(HeldKeyTest, WithTwoSwitchesAHeldSpaceMovesOnce)
{
    Open(TwoSwitches());
    Hold(milliseconds(4000), GetParam().how);
    EXPECT_EQ(Highlighted(), kStartRound[1]);
    Later();
    Switch();
    EXPECT_EQ(Highlighted(), kStartRound[2]) << "let go, the next press moves";
    // A held Enter presses once: the task chosen, its first candidate not pressed.
    Later();
    Hold(milliseconds(4000), GetParam().how, Qt::Key_Return);
    EXPECT_EQ(ChosenTag(), 3);
    EXPECT_EQ(Game().errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, HeldKeyTest,
    ::testing::Values(HeldCase{"marked_repeats", HeldKey::MarkedRepeats},
                      HeldCase{"marked_pairs", HeldKey::MarkedPairs},
                      HeldCase{"presses_only", HeldKey::PressesOnly},
                      HeldCase{"unmarked_pairs_of_one_moment", HeldKey::UnmarkedPairs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchScanningTest, AReleaseAndAPressTenMillisecondsApartAreTwoPresses)
{
    // With every press counting, only the events' times tell a repeat from a new press: 9 ms
    // apart they are one hold (no hand is that quick), 10 ms apart two presses.
    Open(OneSwitch(milliseconds(0)));
    Down();
    ASSERT_EQ(ChosenTag(), 1);
    timer->Advance(milliseconds(1000));
    Up();
    timer->Advance(milliseconds(9));
    Down();
    EXPECT_EQ(Game().errorCount(), 0);
    Up();
    timer->Advance(milliseconds(10));
    Down();
    EXPECT_EQ(Game().errorCount(), 1);
    Up();
}

TEST_F(SwitchScanningTest, ASwitchLetGoWhileAnotherWindowHasTheKeyboardIsUpAgain)
{
    // The switch goes down in the drill, and is let go once another window has the keyboard: the
    // drill never hears the release.
    Down();
    ASSERT_EQ(ChosenTag(), 1);
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QCoreApplication::processEvents();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
    ASSERT_EQ(Highlighted(), kFirstCandidate);
    // The first press back counts.
    Later();
    Switch();
    EXPECT_EQ(Game().errorCount(), 1);
}

TEST_F(SwitchScanningTest, RestsAfterThreeRoundsAndAPressOnlyWakesIt)
{
    const std::vector<std::string> visited = Visit(3 * kStartRound.size());
    EXPECT_EQ(visited.back(), kHelp) << "the third round ends on «?»";
    EXPECT_EQ(std::count(visited.begin(), visited.end(), kFirstTask), 2) << "rounds 2 and 3";
    EXPECT_FALSE(timer->running()) << "resting";
    timer->Advance(milliseconds(60000));
    EXPECT_EQ(Highlighted(), kHelp) << "the ring stays where it rests";

    // The press wakes the scan and presses nothing, though the ring was on «?».
    Switch();
    EXPECT_FALSE(window->helpPanel()->isShown());
    EXPECT_EQ(Highlighted(), kFirstTask);
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(timer->remaining(), 2 * kPace) << "the first target's pause on waking";
    // Awake, presses count again, and the rounds are counted afresh from the last press: the
    // candidates, the other tasks and «?».
    Later();
    Switch();
    EXPECT_EQ(ChosenTag(), 1);
    const std::size_t round = kCandidates.size() + kStartRound.size() - 1;
    Visit(3 * round - 1);
    EXPECT_TRUE(timer->running()) << "three whole rounds since the last press are not over yet";
    Visit(1);
    EXPECT_FALSE(timer->running());
}

TEST_F(SwitchScanningTest, OnceTheGameIsWonTheScanRestsAndOnlyASecondPressDealsAfresh)
{
    SolveAllButTheLast();
    Later();
    // The scan begins again at the press: the last task is all there is, then its answer.
    ASSERT_TRUE(StepTo("GroupBox60"));
    Switch();
    ASSERT_EQ(Highlighted(), "GroupBox78");  // "20,3"
    Later();
    Switch();
    ASSERT_EQ(Game().doneCount(), CardSet::kPairs);
    // Resting at once, on what was pressed; no time makes it move or press.
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(Highlighted(), "GroupBox78");
    timer->Advance(milliseconds(60000));
    EXPECT_EQ(Highlighted(), "GroupBox78");
    EXPECT_EQ(Game().doneCount(), CardSet::kPairs);

    // The first press only wakes it, with «Повторить» lit; a bump just after is that press
    // again.
    Later();
    Switch();
    EXPECT_EQ(Game().doneCount(), CardSet::kPairs) << "the waking press deals nothing";
    EXPECT_EQ(Highlighted(), kRepeat);
    timer->Advance(milliseconds(200));
    Switch();
    EXPECT_EQ(Game().doneCount(), CardSet::kPairs) << "nor a bump just after it";
    EXPECT_EQ(Highlighted(), kRepeat);
    // Awake, «Повторить» and «?» take turns; a second, deliberate press deals the board afresh.
    EXPECT_EQ(Visit(2), (std::vector<std::string>{kHelp, kRepeat}));
    Switch();
    EXPECT_EQ(Game().doneCount(), 0) << "«Повторить»";
    EXPECT_EQ(Highlighted(), kFirstTask);
}

TEST_F(SwitchScanningTest, AGameWonByTheMouseRestsTooAndTheMouseRestartsIt)
{
    SolveAllButTheLast();
    Click(Cell("GroupBox60"));
    Click(Cell("GroupBox78"));
    ASSERT_EQ(Game().doneCount(), CardSet::kPairs);
    EXPECT_FALSE(timer->running());
    // A teacher's click on «Повторить» deals afresh, and the scan begins on the new board.
    Click(window->scoreColumn()->repeatButton());
    EXPECT_EQ(Game().doneCount(), 0);
    EXPECT_TRUE(timer->running());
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

TEST_F(SwitchScanningTest, ATeacherRestartsMidGameByTheKeyboard)
{
    Switch();
    Later();
    ASSERT_TRUE(StepTo("GroupBox76"));
    Switch();
    ASSERT_EQ(Game().doneCount(), 1);
    // «Повторить» is not in the scan mid-game, but Tab reaches it, and then Space presses it.
    window->scoreColumn()->repeatButton()->setFocus(Qt::TabFocusReason);
    Later();
    Switch();
    EXPECT_EQ(Game().doneCount(), 0);
    EXPECT_EQ(Highlighted(), kFirstTask);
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
    ASSERT_TRUE(StepTo("GroupBox63"));
    // The pupil's helper clicks the third task: its candidates come first.
    Click(Cell("GroupBox62"));
    EXPECT_EQ(ChosenTag(), 3);
    EXPECT_EQ(Highlighted(), kFirstCandidate);
    EXPECT_EQ(timer->remaining(), 2 * kPace);
    // Resting, a click wakes it.
    Visit(3 * (kCandidates.size() + kStartRound.size() - 1));
    ASSERT_FALSE(timer->running());
    Click(&window->board()->cellAt(4, 0));  // a blank cell
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(Highlighted(), kFirstCandidate);
}

TEST_F(SwitchScanningTest, WithTheHelpOpenCloseComesFirstAndOnlyWhatIsWhollyInView)
{
    // A task chosen, so that answers are in the scan too.
    Switch();
    Later();
    ASSERT_TRUE(StepTo(kHelp));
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
    EXPECT_EQ(std::count(round.begin(), round.end(), kHelp), 0);
    EXPECT_EQ(std::count(round.begin(), round.end(), kRepeat), 0);
    // Some cell is partly covered and left out, though its middle is in view.
    bool partlyCovered = false;
    for (const BoardCell& cell : CardSet::Cells()) {
        const BoardCellWidget& w = window->board()->widgetFor(cell);
        const QRect r(w.mapTo(window, QPoint(0, 0)), w.size());
        if (cell.role != CellRole::Blank && r.intersects(over) && !w.isCovered()) {
            partlyCovered = true;
            EXPECT_EQ(std::count(round.begin(), round.end(), CardLookup::NameOf(cell)), 0)
                << CardLookup::NameOf(cell);
        }
    }
    EXPECT_TRUE(partlyCovered) << "the layout has no cell half under the panel any more";

    Later();
    Switch();
    EXPECT_FALSE(window->helpPanel()->isShown());
    EXPECT_EQ(Highlighted(), kFirstCandidate);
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
}

TEST_F(SwitchScanningTest, WithNoPaceGivenAScreenReaderGetsTheLongerPace)
{
    ScanSettings scan = OneSwitchScan();
    scan.pace.reset();
    Open({.keyboard = false, .scan = scan});
    EXPECT_EQ(timer->remaining(), 2 * ScanPace::kDefault) << "no screen reader";
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    Switch();
    ASSERT_EQ(ChosenTag(), 1);
    EXPECT_EQ(timer->remaining(), ScanPace::kSpokenDefault) << "the result's pause";
    timer->Step();
    EXPECT_EQ(Highlighted(), kFirstCandidate);
    EXPECT_EQ(timer->remaining(), 2 * ScanPace::kSpokenDefault);
    timer->Step();
    EXPECT_EQ(timer->remaining(), ScanPace::kSpokenDefault);
    // The screen reader gone, the lit target has the usual pace.
    QAccessible::setActive(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(timer->remaining(), ScanPace::kDefault);
}

TEST_F(SwitchScanningTest, AGivenPaceHoldsWithAScreenReaderToo)
{
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    Switch();
    EXPECT_EQ(timer->remaining(), kPace);
}

// --- A resting scan's look ------------------------------------------------------------------

// The ring's pixels along a line that runs through the middle of its width, as the window shows
// the focused control.
struct RingLine {
    int ringPixels = 0;  // in the ring's colour
    int otherPixels = 0;
    int longestRun = 0;  // of ring pixels, one after the other
    double contrast = 0;  // of the ring's colour against the control's fill beside it
};

RingLine MeasureRing(QWidget& control, int inset)
{
    const QImage image = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ring = ColourOf(ColourRole::Text).rgb();
    // Just inside the ring: the control's own fill (the button's face, the cell's colour).
    const QRgb fill = image.pixel(image.width() / 2, inset + 4);
    RingLine line;
    int run = 0;
    const int y = inset + 1;
    for (int x = inset + 4; x < image.width() - inset - 4; ++x) {
        if (image.pixel(x, y) == ring) {
            ++line.ringPixels;
            line.longestRun = std::max(line.longestRun, ++run);
        } else {
            ++line.otherPixels;
            run = 0;
        }
    }
    line.contrast = MeasuredContrast::Contrast(ring, fill);
    return line;
}

TEST_F(SwitchScanningTest, ARestingScanDrawsItsRingInDashesAsPlainAsALiveOne)
{
    // Live on «?» as the third round ends, then resting on it.
    Visit(3 * kStartRound.size() - 1);
    QWidget& help = *window->scoreColumn()->helpButton();
    ASSERT_EQ(Highlighted(), kHelp);
    const RingLine live = MeasureRing(help, 0);
    timer->Step();
    ASSERT_FALSE(timer->running());
    ASSERT_EQ(Highlighted(), kHelp);
    const RingLine resting = MeasureRing(help, 0);
    EXPECT_EQ(live.otherPixels, 0) << "a live ring is solid";
    EXPECT_GT(resting.otherPixels, resting.ringPixels / 2) << "gaps in the resting ring";
    EXPECT_GT(resting.ringPixels, live.ringPixels / 3) << "the resting ring is still there";
    EXPECT_LE(resting.longestRun, 8) << "in short dashes";
    EXPECT_GE(resting.contrast, 3.0);
    // Woken, the ring is live again.
    Switch();
    EXPECT_EQ(MeasureRing(*Cell(kFirstTask.c_str()), 4).otherPixels, 0);
}

TEST_F(SwitchScanningTest, AfterTheWinTheRingRestsInDashesOnTheCellPressed)
{
    SolveAllButTheLast();
    Later();
    ASSERT_TRUE(StepTo("GroupBox60"));
    Switch();
    QWidget& answer = *Cell("GroupBox78");
    ASSERT_EQ(Highlighted(), "GroupBox78");
    // The cell's ring lies 4 px inside its edge.
    const RingLine live = MeasureRing(answer, 4);
    Later();
    Switch();
    ASSERT_FALSE(timer->running());
    const RingLine resting = MeasureRing(answer, 4);
    EXPECT_EQ(live.otherPixels, 0);
    EXPECT_GT(resting.otherPixels, resting.ringPixels / 2);
    EXPECT_GT(resting.ringPixels, live.ringPixels / 3);
    EXPECT_GE(resting.contrast, 3.0) << "on the solved cell's colour";
    // Woken: a live ring on «Повторить».
    Later();
    Switch();
    EXPECT_EQ(MeasureRing(*window->scoreColumn()->repeatButton(), 0).otherPixels, 0);
}

// --- An acceptance time ---------------------------------------------------------------------

constexpr milliseconds kHold{1000};

class HoldTest : public SwitchScanningTest {
protected:
    void SetUp() override
    {
        ScanSettings scan = OneSwitchScan();
        scan.hold = kHold;
        Open({.keyboard = false, .scan = scan});
    }
};

TEST_F(HoldTest, APressCountsOnceHeldThatLongOnWhatWasLitAsItWentDown)
{
    // Down 2.5 s into the first task's pause of 3 s: the scan waits while the switch is held.
    timer->Advance(milliseconds(2500));
    Down();
    timer->Advance(kHold - milliseconds(1));
    EXPECT_EQ(ChosenTag(), 0) << "not yet held long enough";
    EXPECT_EQ(Highlighted(), kFirstTask) << "the scan waits while the switch is held";
    timer->Advance(milliseconds(1));
    EXPECT_EQ(ChosenTag(), 1) << "the task lit as the switch went down";
    EXPECT_EQ(Highlighted(), kFirstCandidate);
    // Held on and let go: nothing more.
    timer->Advance(milliseconds(2000));
    Up();
    timer->Advance(milliseconds(300));
    EXPECT_EQ(Game().errorCount(), 0);
}

TEST_F(HoldTest, AShorterContactDoesNothingAndTheScanGoesOn)
{
    timer->Advance(milliseconds(2500));
    Down();
    timer->Advance(milliseconds(700));
    Up();
    timer->Advance(kHold);
    EXPECT_EQ(ChosenTag(), 0);
    EXPECT_EQ(Highlighted(), kFirstTask) << "the lit target has its stay again";
    EXPECT_TRUE(timer->running());
    timer->Advance(2 * kPace);
    EXPECT_EQ(Highlighted(), kStartRound[1]) << "and the scan goes on";
    // A brush of the switch 0.1 s long, let go, touched again within the settling time and let
    // go: two short contacts, nothing pressed.
    Down();
    timer->Advance(milliseconds(100));
    Up();
    timer->Advance(milliseconds(100));
    Down();
    timer->Advance(milliseconds(900));
    Up();
    timer->Advance(milliseconds(2000));
    EXPECT_EQ(ChosenTag(), 0);
}

TEST_F(HoldTest, ARepeatsReleaseDoesNotEndTheHold)
{
    // X's repeat sends a release and a press of one moment from 660 ms on: the switch is held
    // all the while, and presses once, at 1 s.
    Hold(milliseconds(4000), HeldKey::UnmarkedPairs);
    EXPECT_EQ(ChosenTag(), 1);
    EXPECT_EQ(Game().errorCount(), 0);
    // A press held past the hold only after a second contact: let go and pressed again 100 ms
    // later, the hold counts from the second press.
    Later();
    const std::string lit = Highlighted();
    Down();
    timer->Advance(milliseconds(600));
    Up();
    timer->Advance(milliseconds(100));
    Down();
    timer->Advance(kHold - milliseconds(1));
    EXPECT_EQ(Game().errorCount() + Game().doneCount(), 0);
    timer->Advance(milliseconds(1));
    EXPECT_EQ(Game().errorCount() + Game().doneCount(), 1) << lit;
    Up();
}

TEST_F(HoldTest, WakingFromRestTakesTheHoldToo)
{
    Visit(3 * kStartRound.size());
    ASSERT_FALSE(timer->running());
    Down();
    timer->Advance(milliseconds(500));
    Up();
    timer->Advance(milliseconds(1000));
    EXPECT_FALSE(timer->running()) << "a brush does not wake it";
    EXPECT_EQ(Highlighted(), kHelp);
    Down();
    timer->Advance(kHold);
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(Highlighted(), kFirstTask);
    EXPECT_FALSE(window->helpPanel()->isShown()) << "waking presses nothing";
    Up();
}

TEST_F(HoldTest, WithTwoSwitchesBothTakeTheHold)
{
    Open(TwoSwitches(kHold));
    Down(Qt::Key_Space);
    timer->Advance(milliseconds(400));
    Up(Qt::Key_Space);
    timer->Advance(milliseconds(1000));
    EXPECT_EQ(Highlighted(), kFirstTask) << "too short to move";
    Down(Qt::Key_Space);
    timer->Advance(kHold);
    EXPECT_EQ(Highlighted(), kStartRound[1]);
    timer->Advance(milliseconds(3000));
    Up(Qt::Key_Space);
    EXPECT_EQ(Highlighted(), kStartRound[1]) << "held on, it moved once";
    Later();
    Down(Qt::Key_Return);
    timer->Advance(kHold);
    EXPECT_EQ(ChosenTag(), 2);
    Up(Qt::Key_Return);
}

// --- Two switches ---------------------------------------------------------------------------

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
    EXPECT_EQ(Highlighted(), kCandidates[1]);
    // A double tap of the move switch moves once.
    Later();
    Switch(Qt::Key_Space);
    timer->Advance(milliseconds(150));
    Switch(Qt::Key_Space);
    EXPECT_EQ(Highlighted(), kCandidates[2]);
    // The keypad's Enter presses too: "8", the match.
    Later();
    Switch(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Game().doneCount(), 1);
    EXPECT_EQ(Highlighted(), "GroupBox61");
    EXPECT_FALSE(timer->running());
}

TEST_F(TwoSwitchesTest, WithAScreenReaderSpaceAfterAPressBeginsTheScanAgain)
{
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    Switch(Qt::Key_Return);
    ASSERT_EQ(ChosenTag(), 1);
    EXPECT_EQ(Highlighted(), kFirstTask) << "the ring stays while the result is told";
    Later();
    Switch(Qt::Key_Space);
    EXPECT_EQ(Highlighted(), kFirstCandidate) << "the scan begins again";
    // And Enter presses what is lit now.
    Later();
    Switch(Qt::Key_Return);
    EXPECT_EQ(Game().errorCount(), 1);
}

TEST_F(TwoSwitchesTest, OnceTheGameIsWonEitherSwitchOnlyWakesTheScan)
{
    SolveAllButTheLast();
    Later();
    Switch(Qt::Key_Space);  // the scan begins on the last task again
    ASSERT_EQ(Highlighted(), "GroupBox60");
    Later();
    Switch(Qt::Key_Return);
    Later();
    Switch(Qt::Key_Return);
    ASSERT_EQ(Game().doneCount(), CardSet::kPairs);
    Later();
    Switch(Qt::Key_Space);
    EXPECT_EQ(Highlighted(), kRepeat) << "woken, not moved on";
    Later();
    Switch(Qt::Key_Return);
    EXPECT_EQ(Game().doneCount(), 0);
}

}  // namespace
