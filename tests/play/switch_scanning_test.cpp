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

ScanSettings oneSwitchScan(milliseconds ignore = kIgnore)
{
    ScanSettings scan;
    scan.pace = kPace;
    scan.ignoreRepeat = ignore;
    return scan;
}

StartOptions oneSwitch(milliseconds ignore = kIgnore)
{
    return {.keyboard = false, .scan = oneSwitchScan(ignore)};
}

StartOptions twoSwitches(milliseconds hold = milliseconds(0))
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
    void SetUp() override { open(oneSwitch()); }
    void TearDown() override { QAccessible::setActive(false); }

    // As the command line opens it, without --keyboard: the scan keeps keyboard play on itself.
    void open(const StartOptions& options)
    {
        opened_ = {};
        SteppedTime time;
        opened_ = shownWindow(options, std::make_shared<QtAccessibleNotices>(), time.make());
        window_ = opened_.window.get();
        ASSERT_NE(window_, nullptr);
        handle_ = window_->windowHandle();
        timer_ = time.timer;
        clock_ = time.clock;
    }

    static std::string highlighted()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "(none)";
    }
    BoardCellWidget* cell(const char* name) const
    {
        return &window_->board()->widgetFor(*CardLookup::findByName(name));
    }
    // A key event as the platform delivers it to what has the focus, made now by the test's
    // clock unless told when.
    void send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool autoRepeat = false) const
    {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        event.setTimestamp(static_cast<quint64>(clock_->now().count()));
        QWidget* focused = QApplication::focusWidget();
        QApplication::sendEvent(focused != nullptr ? focused : window_, &event);
    }
    // The switch goes down, or up; the scan acts once the key has gone its way.
    void down(Qt::Key key = Qt::Key_Space) const
    {
        send(QEvent::KeyPress, key);
        QCoreApplication::processEvents();
    }
    void up(Qt::Key key = Qt::Key_Space) const
    {
        send(QEvent::KeyRelease, key);
        QCoreApplication::processEvents();
    }
    void tap(Qt::Key key = Qt::Key_Space,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        send(QEvent::KeyPress, key, modifiers);
        send(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::processEvents();
    }
    // The key held down for span, its repeats coming as the platform sends them: after X's
    // usual delay of 660 ms, one every 40 ms.
    void hold(milliseconds span, HeldKey how, Qt::Key key = Qt::Key_Space) const
    {
        down(key);
        milliseconds held{0};
        for (milliseconds at{660}; at < span; at += milliseconds(40)) {
            timer_->advance(at - held);
            held = at;
            switch (how) {
            case HeldKey::MarkedRepeats: send(QEvent::KeyPress, key, Qt::NoModifier, true); break;
            case HeldKey::MarkedPairs:
                send(QEvent::KeyRelease, key, Qt::NoModifier, true);
                send(QEvent::KeyPress, key, Qt::NoModifier, true);
                break;
            case HeldKey::PressesOnly: send(QEvent::KeyPress, key); break;
            case HeldKey::UnmarkedPairs:
                send(QEvent::KeyRelease, key);
                QCoreApplication::processEvents();
                send(QEvent::KeyPress, key);
                break;
            }
            QCoreApplication::processEvents();
        }
        timer_->advance(span - held);
        up(key);
    }
    // Long enough after the last press for the next to count, too short for a step.
    void later() const { timer_->advance(kIgnore + milliseconds(100)); }
    // Steps until the highlight is on name; false if a whole round passes without it.
    bool stepTo(const std::string& name) const
    {
        for (int i = 0; i <= CardSet::kCellCount + 4; ++i) {
            if (highlighted() == name)
                return true;
            timer_->step();
        }
        return false;
    }
    // Every target the scan lights from now on, steps at a time.
    std::vector<std::string> visit(std::size_t steps) const
    {
        std::vector<std::string> visited;
        for (std::size_t i = 0; i < steps; ++i) {
            timer_->step();
            visited.push_back(highlighted());
        }
        return visited;
    }
    void click(QWidget* widget) const
    {
        QTest::mouseClick(handle_, Qt::LeftButton, Qt::NoModifier,
                          widget->mapTo(window_, widget->rect().center()));
        // The scan begins again once the click is done with.
        QCoreApplication::processEvents();
    }
    // Every pair but the last matched by the board's own presses, as a mouse would.
    void solveAllButTheLast() const
    {
        for (PairTag tag = 1; tag < CardSet::kPairs; ++tag) {
            window_->board()->widgetFor(*CardLookup::taskFor(tag)).press();
            window_->board()->widgetFor(*CardLookup::answerFor(tag)).press();
        }
    }
    const MatchingGame& game() const { return opened_.drill->game(); }
    // The tag of the task chosen last; 0 while none is.
    PairTag chosenTag() const
    {
        const BoardCell* task = game().chosenTask();
        return task != nullptr ? game().tagOf(*task) : 0;
    }

    OpenDrill opened_;
    MainWindow* window_ = nullptr;
    QWindow* handle_ = nullptr;
    SteppedTimer* timer_ = nullptr;
    TestClock* clock_ = nullptr;
};

TEST_F(SwitchScanningTest, RunsThroughTheTasksThenHelpAndRoundAgain)
{
    EXPECT_TRUE(timer_->running());
    std::vector<std::string> visited{highlighted()};
    const std::vector<std::string> more = visit(kStartRound.size());
    visited.insert(visited.end(), more.begin(), more.end());
    std::vector<std::string> expected = kStartRound;
    expected.push_back(kStartRound.front());
    EXPECT_EQ(visited, expected);
    // Scanning presses nothing by itself.
    EXPECT_EQ(chosenTag(), 0);
    EXPECT_EQ(game().errorCount(), 0);
}

TEST_F(SwitchScanningTest, TheSwitchAloneKeepsKeyboardPlayOn)
{
    // Started with --switch and nothing else: a helper's arrows and Tab work on the board.
    ASSERT_EQ(highlighted(), kFirstTask);
    QTest::keyClick(handle_, Qt::Key_Down);
    EXPECT_EQ(highlighted(), "GroupBox59");
    QTest::keyClick(handle_, Qt::Key_Tab);
    EXPECT_EQ(highlighted(), kRepeat);
    EXPECT_NE(window_->board()->cellAt(2, 2).focusPolicy(), Qt::NoFocus);
}

TEST_F(SwitchScanningTest, TheFirstTargetStaysTwiceThePace)
{
    const auto expectPause = [&](const std::string& first, const std::string& second,
                                 const char* when) {
        EXPECT_EQ(highlighted(), first) << when;
        timer_->advance(2 * kPace - milliseconds(1));
        EXPECT_EQ(highlighted(), first) << when << ": moved before twice the pace";
        timer_->advance(milliseconds(1));
        EXPECT_EQ(highlighted(), second) << when << ": no move at twice the pace";
        // From there on, the pace.
        timer_->advance(kPace - milliseconds(1));
        EXPECT_EQ(highlighted(), second) << when;
        timer_->advance(milliseconds(1));
        EXPECT_NE(highlighted(), second) << when;
    };
    expectPause(kFirstTask, kStartRound[1], "at start");
    ASSERT_TRUE(stepTo(kFirstTask));
    tap();
    ASSERT_EQ(chosenTag(), 1);
    expectPause(kFirstCandidate, kCandidates[1], "after a press");
}

TEST_F(SwitchScanningTest, OnceATaskIsChosenItsCandidatesComeFirstThenTheOtherTasks)
{
    tap();
    ASSERT_EQ(chosenTag(), 1);
    std::vector<std::string> round{highlighted()};
    const std::vector<std::string> more = visit(CardSet::kPairs + CardSet::kPairs);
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
    void SetUp() override { open(oneSwitch(GetParam().ignore)); }
};

TEST_P(DoubleTapTest, ASecondTapTooSoonIsTheFirstAgain)
{
    // Two taps on the first task: the first chooses it and lights its first candidate, which a
    // second tap that counted would press, a miss.
    ASSERT_EQ(highlighted(), kFirstTask);
    tap();
    ASSERT_EQ(chosenTag(), 1);
    ASSERT_EQ(highlighted(), kFirstCandidate);
    timer_->advance(GetParam().gap);
    tap();
    EXPECT_EQ(game().errorCount(), GetParam().secondCounts ? 1 : 0);
    EXPECT_EQ(highlighted(), kFirstCandidate);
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
    tap();
    ASSERT_EQ(chosenTag(), 1);
    timer_->advance(milliseconds(300));
    tap();
    ASSERT_EQ(game().errorCount(), 0);
    timer_->advance(milliseconds(300));
    tap();
    EXPECT_EQ(game().errorCount(), 1) << "the third tap pressed the first candidate, a miss";
}

TEST_F(SwitchScanningTest, PlaysAMatchAndAMissWithTheSwitchAlone)
{
    // The first task is highlighted at once; pressing it puts its candidates first.
    const int starts = timer_->starts();
    tap();
    EXPECT_EQ(chosenTag(), 1);
    EXPECT_EQ(highlighted(), kFirstCandidate);
    EXPECT_EQ(timer_->starts(), starts + 1) << "the pace starts again from the press";

    ASSERT_TRUE(stepTo("GroupBox76"));  // "8", the answer to "3,2 : 0,4"
    tap(Qt::Key_Return);
    EXPECT_EQ(game().doneCount(), 1);
    // From the beginning again: the solved task is passed over.
    EXPECT_EQ(highlighted(), "GroupBox61");

    later();
    tap(Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's Enter: "0,084 : 0,04"
    EXPECT_EQ(chosenTag(), 2);
    EXPECT_EQ(highlighted(), kFirstCandidate);  // "0,4": not its answer
    later();
    tap();
    EXPECT_EQ(game().errorCount(), 1);
    EXPECT_EQ(game().colour(*CardLookup::findByName("GroupBox77")), ColourRole::Wrong);
    // The solved answer is left out of the candidates, and «Повторить» of the game.
    for (const std::string& name : visit(2 * kCandidates.size())) {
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
    hold(milliseconds(4000), GetParam().how);
    EXPECT_EQ(chosenTag(), 1);
    EXPECT_EQ(game().errorCount(), 0);
    EXPECT_EQ(game().doneCount(), 0);
    EXPECT_NE(highlighted(), kFirstCandidate) << "the scan moved on while the key was held";
    // Let go, the next press counts.
    const std::string lit = highlighted();
    later();
    tap();
    EXPECT_EQ(game().errorCount() + game().doneCount(), 1) << lit << " pressed";
}

TEST_P(HeldKeyTest, WithTwoSwitchesAHeldSpaceMovesOnce)
{
    open(twoSwitches());
    hold(milliseconds(4000), GetParam().how);
    EXPECT_EQ(highlighted(), kStartRound[1]);
    later();
    tap();
    EXPECT_EQ(highlighted(), kStartRound[2]) << "let go, the next press moves";
    // A held Enter presses once: the task chosen, its first candidate not pressed.
    later();
    hold(milliseconds(4000), GetParam().how, Qt::Key_Return);
    EXPECT_EQ(chosenTag(), 3);
    EXPECT_EQ(game().errorCount(), 0);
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
    open(oneSwitch(milliseconds(0)));
    down();
    ASSERT_EQ(chosenTag(), 1);
    timer_->advance(milliseconds(1000));
    up();
    timer_->advance(milliseconds(9));
    down();
    EXPECT_EQ(game().errorCount(), 0);
    up();
    timer_->advance(milliseconds(10));
    down();
    EXPECT_EQ(game().errorCount(), 1);
    up();
}

TEST_F(SwitchScanningTest, ASwitchLetGoWhileAnotherWindowHasTheKeyboardIsUpAgain)
{
    // The switch goes down in the drill, and is let go once another window has the keyboard: the
    // drill never hears the release.
    down();
    ASSERT_EQ(chosenTag(), 1);
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QCoreApplication::processEvents();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    QCoreApplication::processEvents();
    ASSERT_EQ(highlighted(), kFirstCandidate);
    // The first press back counts.
    later();
    tap();
    EXPECT_EQ(game().errorCount(), 1);
}

TEST_F(SwitchScanningTest, RestsAfterThreeRoundsAndAPressOnlyWakesIt)
{
    const std::vector<std::string> visited = visit(3 * kStartRound.size());
    EXPECT_EQ(visited.back(), kHelp) << "the third round ends on «?»";
    EXPECT_EQ(std::count(visited.begin(), visited.end(), kFirstTask), 2) << "rounds 2 and 3";
    EXPECT_FALSE(timer_->running()) << "resting";
    timer_->advance(milliseconds(60000));
    EXPECT_EQ(highlighted(), kHelp) << "the ring stays where it rests";

    // The press wakes the scan and presses nothing, though the ring was on «?».
    tap();
    EXPECT_FALSE(window_->helpPanel()->isShown());
    EXPECT_EQ(highlighted(), kFirstTask);
    EXPECT_TRUE(timer_->running());
    EXPECT_EQ(timer_->remaining(), 2 * kPace) << "the first target's pause on waking";
    // Awake, presses count again, and the rounds are counted afresh from the last press: the
    // candidates, the other tasks and «?».
    later();
    tap();
    EXPECT_EQ(chosenTag(), 1);
    const std::size_t round = kCandidates.size() + kStartRound.size() - 1;
    visit(3 * round - 1);
    EXPECT_TRUE(timer_->running()) << "three whole rounds since the last press are not over yet";
    visit(1);
    EXPECT_FALSE(timer_->running());
}

TEST_F(SwitchScanningTest, OnceTheGameIsWonTheScanRestsAndOnlyASecondPressDealsAfresh)
{
    solveAllButTheLast();
    later();
    // The scan begins again at the press: the last task is all there is, then its answer.
    ASSERT_TRUE(stepTo("GroupBox60"));
    tap();
    ASSERT_EQ(highlighted(), "GroupBox78");  // "20,3"
    later();
    tap();
    ASSERT_EQ(game().doneCount(), CardSet::kPairs);
    // Resting at once, on what was pressed; no time makes it move or press.
    EXPECT_FALSE(timer_->running());
    EXPECT_EQ(highlighted(), "GroupBox78");
    timer_->advance(milliseconds(60000));
    EXPECT_EQ(highlighted(), "GroupBox78");
    EXPECT_EQ(game().doneCount(), CardSet::kPairs);

    // The first press only wakes it, with «Повторить» lit; a bump just after is that press
    // again.
    later();
    tap();
    EXPECT_EQ(game().doneCount(), CardSet::kPairs) << "the waking press deals nothing";
    EXPECT_EQ(highlighted(), kRepeat);
    timer_->advance(milliseconds(200));
    tap();
    EXPECT_EQ(game().doneCount(), CardSet::kPairs) << "nor a bump just after it";
    EXPECT_EQ(highlighted(), kRepeat);
    // Awake, «Повторить» and «?» take turns; a second, deliberate press deals the board afresh.
    EXPECT_EQ(visit(2), (std::vector<std::string>{kHelp, kRepeat}));
    tap();
    EXPECT_EQ(game().doneCount(), 0) << "«Повторить»";
    EXPECT_EQ(highlighted(), kFirstTask);
}

TEST_F(SwitchScanningTest, AGameWonByTheMouseRestsTooAndTheMouseRestartsIt)
{
    solveAllButTheLast();
    click(cell("GroupBox60"));
    click(cell("GroupBox78"));
    ASSERT_EQ(game().doneCount(), CardSet::kPairs);
    EXPECT_FALSE(timer_->running());
    // A teacher's click on «Повторить» deals afresh, and the scan begins on the new board.
    click(window_->scoreColumn()->repeatButton());
    EXPECT_EQ(game().doneCount(), 0);
    EXPECT_TRUE(timer_->running());
    EXPECT_EQ(highlighted(), kFirstTask);
}

TEST_F(SwitchScanningTest, NoSwitchPressEndsTheLesson)
{
    for (const std::string& name : visit(3 * kStartRound.size()))
        EXPECT_NE(name, "BitBtn6");
    // A helper's Tab puts the focus on «выход»: the switch still does not close the window.
    later();
    tap();  // wakes
    window_->scoreColumn()->exitButton()->setFocus(Qt::TabFocusReason);
    later();
    tap();
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(highlighted(), kFirstTask) << "the scan begins again, having pressed nothing";
}

TEST_F(SwitchScanningTest, ATeacherRestartsMidGameByTheKeyboard)
{
    tap();
    later();
    ASSERT_TRUE(stepTo("GroupBox76"));
    tap();
    ASSERT_EQ(game().doneCount(), 1);
    // «Повторить» is not in the scan mid-game, but Tab reaches it, and then Space presses it.
    window_->scoreColumn()->repeatButton()->setFocus(Qt::TabFocusReason);
    later();
    tap();
    EXPECT_EQ(game().doneCount(), 0);
    EXPECT_EQ(highlighted(), kFirstTask);
}

TEST_F(SwitchScanningTest, TheSwitchPressesWhatTheArrowsMovedTheRingTo)
{
    tap();  // the first task
    ASSERT_EQ(highlighted(), kFirstCandidate);  // "0,4", at row 2, column 4
    // Off the scan's path, onto blank cells: the press goes there, and a blank does nothing.
    QTest::keyClick(handle_, Qt::Key_Left);
    QTest::keyClick(handle_, Qt::Key_Up);
    ASSERT_EQ(window_->board()->cellAt(1, 3).objectName().toStdString(), highlighted());
    later();
    tap();
    EXPECT_EQ(game().errorCount(), 0) << "the candidate the scan last lit was pressed";
    EXPECT_EQ(highlighted(), kFirstCandidate) << "and the scan begins again";
    // Onto the right answer, "8", at row 3, column 4.
    QTest::keyClick(handle_, Qt::Key_Down);
    later();
    tap();
    EXPECT_EQ(game().doneCount(), 1);
}

TEST_F(SwitchScanningTest, AClickRestartsTheScanAfterWhatItDoes)
{
    ASSERT_TRUE(stepTo("GroupBox63"));
    // The pupil's helper clicks the third task: its candidates come first.
    click(cell("GroupBox62"));
    EXPECT_EQ(chosenTag(), 3);
    EXPECT_EQ(highlighted(), kFirstCandidate);
    EXPECT_EQ(timer_->remaining(), 2 * kPace);
    // Resting, a click wakes it.
    visit(3 * (kCandidates.size() + kStartRound.size() - 1));
    ASSERT_FALSE(timer_->running());
    click(&window_->board()->cellAt(4, 0));  // a blank cell
    EXPECT_TRUE(timer_->running());
    EXPECT_EQ(highlighted(), kFirstCandidate);
}

TEST_F(SwitchScanningTest, WithTheHelpOpenCloseComesFirstAndOnlyWhatIsWhollyInView)
{
    // A task chosen, so that answers are in the scan too.
    tap();
    later();
    ASSERT_TRUE(stepTo(kHelp));
    tap();
    ASSERT_TRUE(window_->helpPanel()->isShown());
    EXPECT_EQ(highlighted(), "BitBtn2");
    const HelpPanel& panel = *window_->helpPanel();
    const QRect over(panel.mapTo(window_, QPoint(0, 0)), panel.size());
    std::vector<std::string> round;
    for (int i = 0; i < CardSet::kCellCount; ++i) {
        timer_->step();
        if (highlighted() == "BitBtn2")
            break;
        round.push_back(highlighted());
        if (auto* cell = qobject_cast<BoardCellWidget*>(QApplication::focusWidget())) {
            const QRect r(cell->mapTo(window_, QPoint(0, 0)), cell->size());
            EXPECT_FALSE(r.intersects(over)) << highlighted() << " lies partly under the panel";
        }
    }
    EXPECT_EQ(highlighted(), "BitBtn2") << "round again to close";
    ASSERT_GE(round.size(), 1U);
    EXPECT_EQ(std::count(round.begin(), round.end(), kHelp), 0);
    EXPECT_EQ(std::count(round.begin(), round.end(), kRepeat), 0);
    // Some cell is partly covered and left out, though its middle is in view.
    bool partlyCovered = false;
    for (const BoardCell& cell : CardSet::cells()) {
        const BoardCellWidget& w = window_->board()->widgetFor(cell);
        const QRect r(w.mapTo(window_, QPoint(0, 0)), w.size());
        if (cell.role != CellRole::Blank && r.intersects(over) && !w.isCovered()) {
            partlyCovered = true;
            EXPECT_EQ(std::count(round.begin(), round.end(), CardLookup::nameOf(cell)), 0)
                << CardLookup::nameOf(cell);
        }
    }
    EXPECT_TRUE(partlyCovered) << "the layout has no cell half under the panel any more";

    later();
    tap();
    EXPECT_FALSE(window_->helpPanel()->isShown());
    EXPECT_EQ(highlighted(), kFirstCandidate);
}

TEST_F(SwitchScanningTest, StandsStillWhileAnotherWindowIsActive)
{
    timer_->step();
    ASSERT_EQ(highlighted(), kStartRound[1]);
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QCoreApplication::processEvents();
    EXPECT_FALSE(timer_->running());

    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    QCoreApplication::processEvents();
    EXPECT_TRUE(timer_->running());
    EXPECT_EQ(highlighted(), kStartRound.front()) << "the scan begins again";
    timer_->step();
    EXPECT_EQ(highlighted(), kStartRound[1]);
}

// With a screen reader, the result of a press is told before the next highlight: the ring stays
// on what was pressed for one pace, then the scan begins again.
TEST_F(SwitchScanningTest, WithAScreenReaderTheResultComesBeforeTheNextHighlight)
{
    QAccessible::setActive(true);
    tap();
    EXPECT_EQ(chosenTag(), 1);
    EXPECT_EQ(highlighted(), kFirstTask) << "the focus moved on with the result";
    timer_->advance(kPace - milliseconds(1));
    EXPECT_EQ(highlighted(), kFirstTask);
    timer_->advance(milliseconds(1));
    EXPECT_EQ(highlighted(), kFirstCandidate);
    EXPECT_EQ(timer_->remaining(), 2 * kPace) << "then the first target's pause";
    // A press while the result is told only brings the scan back: the solved answer, still lit,
    // is not pressed again.
    ASSERT_TRUE(stepTo("GroupBox76"));
    tap();
    ASSERT_EQ(game().doneCount(), 1);
    EXPECT_EQ(highlighted(), "GroupBox76");
    later();
    tap();
    EXPECT_EQ(game().doneCount(), 1);
    EXPECT_EQ(highlighted(), "GroupBox61");
}

TEST_F(SwitchScanningTest, WithNoPaceGivenAScreenReaderGetsTheLongerPace)
{
    ScanSettings scan = oneSwitchScan();
    scan.pace.reset();
    open({.keyboard = false, .scan = scan});
    EXPECT_EQ(timer_->remaining(), 2 * ScanPace::kDefault) << "no screen reader";
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    tap();
    ASSERT_EQ(chosenTag(), 1);
    EXPECT_EQ(timer_->remaining(), ScanPace::kSpokenDefault) << "the result's pause";
    timer_->step();
    EXPECT_EQ(highlighted(), kFirstCandidate);
    EXPECT_EQ(timer_->remaining(), 2 * ScanPace::kSpokenDefault);
    timer_->step();
    EXPECT_EQ(timer_->remaining(), ScanPace::kSpokenDefault);
    // The screen reader gone, the lit target has the usual pace.
    QAccessible::setActive(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(timer_->remaining(), ScanPace::kDefault);
}

TEST_F(SwitchScanningTest, AGivenPaceHoldsWithAScreenReaderToo)
{
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    tap();
    EXPECT_EQ(timer_->remaining(), kPace);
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

RingLine measureRing(QWidget& control, int inset)
{
    const QImage image = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ring = colourOf(ColourRole::Text).rgb();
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
    line.contrast = MeasuredContrast::contrast(ring, fill);
    return line;
}

TEST_F(SwitchScanningTest, ARestingScanDrawsItsRingInDashesAsPlainAsALiveOne)
{
    // Live on «?» as the third round ends, then resting on it.
    visit(3 * kStartRound.size() - 1);
    QWidget& help = *window_->scoreColumn()->helpButton();
    ASSERT_EQ(highlighted(), kHelp);
    const RingLine live = measureRing(help, 0);
    timer_->step();
    ASSERT_FALSE(timer_->running());
    ASSERT_EQ(highlighted(), kHelp);
    const RingLine resting = measureRing(help, 0);
    EXPECT_EQ(live.otherPixels, 0) << "a live ring is solid";
    EXPECT_GT(resting.otherPixels, resting.ringPixels / 2) << "gaps in the resting ring";
    EXPECT_GT(resting.ringPixels, live.ringPixels / 3) << "the resting ring is still there";
    EXPECT_LE(resting.longestRun, 8) << "in short dashes";
    EXPECT_GE(resting.contrast, 3.0);
    // Woken, the ring is live again.
    tap();
    EXPECT_EQ(measureRing(*cell(kFirstTask.c_str()), 4).otherPixels, 0);
}

TEST_F(SwitchScanningTest, AfterTheWinTheRingRestsInDashesOnTheCellPressed)
{
    solveAllButTheLast();
    later();
    ASSERT_TRUE(stepTo("GroupBox60"));
    tap();
    QWidget& answer = *cell("GroupBox78");
    ASSERT_EQ(highlighted(), "GroupBox78");
    // The cell's ring lies 4 px inside its edge.
    const RingLine live = measureRing(answer, 4);
    later();
    tap();
    ASSERT_FALSE(timer_->running());
    const RingLine resting = measureRing(answer, 4);
    EXPECT_EQ(live.otherPixels, 0);
    EXPECT_GT(resting.otherPixels, resting.ringPixels / 2);
    EXPECT_GT(resting.ringPixels, live.ringPixels / 3);
    EXPECT_GE(resting.contrast, 3.0) << "on the solved cell's colour";
    // Woken: a live ring on «Повторить».
    later();
    tap();
    EXPECT_EQ(measureRing(*window_->scoreColumn()->repeatButton(), 0).otherPixels, 0);
}

// --- An acceptance time ---------------------------------------------------------------------

constexpr milliseconds kHold{1000};

class HoldTest : public SwitchScanningTest {
protected:
    void SetUp() override
    {
        ScanSettings scan = oneSwitchScan();
        scan.hold = kHold;
        open({.keyboard = false, .scan = scan});
    }
};

TEST_F(HoldTest, APressCountsOnceHeldThatLongOnWhatWasLitAsItWentDown)
{
    // Down 2.5 s into the first task's pause of 3 s: the scan waits while the switch is held.
    timer_->advance(milliseconds(2500));
    down();
    timer_->advance(kHold - milliseconds(1));
    EXPECT_EQ(chosenTag(), 0) << "not yet held long enough";
    EXPECT_EQ(highlighted(), kFirstTask) << "the scan waits while the switch is held";
    timer_->advance(milliseconds(1));
    EXPECT_EQ(chosenTag(), 1) << "the task lit as the switch went down";
    EXPECT_EQ(highlighted(), kFirstCandidate);
    // Held on and let go: nothing more.
    timer_->advance(milliseconds(2000));
    up();
    timer_->advance(milliseconds(300));
    EXPECT_EQ(game().errorCount(), 0);
}

TEST_F(HoldTest, AShorterContactDoesNothingAndTheScanGoesOn)
{
    timer_->advance(milliseconds(2500));
    down();
    timer_->advance(milliseconds(700));
    up();
    timer_->advance(kHold);
    EXPECT_EQ(chosenTag(), 0);
    EXPECT_EQ(highlighted(), kFirstTask) << "the lit target has its stay again";
    EXPECT_TRUE(timer_->running());
    timer_->advance(2 * kPace);
    EXPECT_EQ(highlighted(), kStartRound[1]) << "and the scan goes on";
    // A brush of the switch 0.1 s long, let go, touched again within the settling time and let
    // go: two short contacts, nothing pressed.
    down();
    timer_->advance(milliseconds(100));
    up();
    timer_->advance(milliseconds(100));
    down();
    timer_->advance(milliseconds(900));
    up();
    timer_->advance(milliseconds(2000));
    EXPECT_EQ(chosenTag(), 0);
}

TEST_F(HoldTest, ARepeatsReleaseDoesNotEndTheHold)
{
    // X's repeat sends a release and a press of one moment from 660 ms on: the switch is held
    // all the while, and presses once, at 1 s.
    hold(milliseconds(4000), HeldKey::UnmarkedPairs);
    EXPECT_EQ(chosenTag(), 1);
    EXPECT_EQ(game().errorCount(), 0);
    // A press held past the hold only after a second contact: let go and pressed again 100 ms
    // later, the hold counts from the second press.
    later();
    const std::string lit = highlighted();
    down();
    timer_->advance(milliseconds(600));
    up();
    timer_->advance(milliseconds(100));
    down();
    timer_->advance(kHold - milliseconds(1));
    EXPECT_EQ(game().errorCount() + game().doneCount(), 0);
    timer_->advance(milliseconds(1));
    EXPECT_EQ(game().errorCount() + game().doneCount(), 1) << lit;
    up();
}

TEST_F(HoldTest, WakingFromRestTakesTheHoldToo)
{
    visit(3 * kStartRound.size());
    ASSERT_FALSE(timer_->running());
    down();
    timer_->advance(milliseconds(500));
    up();
    timer_->advance(milliseconds(1000));
    EXPECT_FALSE(timer_->running()) << "a brush does not wake it";
    EXPECT_EQ(highlighted(), kHelp);
    down();
    timer_->advance(kHold);
    EXPECT_TRUE(timer_->running());
    EXPECT_EQ(highlighted(), kFirstTask);
    EXPECT_FALSE(window_->helpPanel()->isShown()) << "waking presses nothing";
    up();
}

TEST_F(HoldTest, WithTwoSwitchesBothTakeTheHold)
{
    open(twoSwitches(kHold));
    down(Qt::Key_Space);
    timer_->advance(milliseconds(400));
    up(Qt::Key_Space);
    timer_->advance(milliseconds(1000));
    EXPECT_EQ(highlighted(), kFirstTask) << "too short to move";
    down(Qt::Key_Space);
    timer_->advance(kHold);
    EXPECT_EQ(highlighted(), kStartRound[1]);
    timer_->advance(milliseconds(3000));
    up(Qt::Key_Space);
    EXPECT_EQ(highlighted(), kStartRound[1]) << "held on, it moved once";
    later();
    down(Qt::Key_Return);
    timer_->advance(kHold);
    EXPECT_EQ(chosenTag(), 2);
    up(Qt::Key_Return);
}

// --- Two switches ---------------------------------------------------------------------------

class TwoSwitchesTest : public SwitchScanningTest {
protected:
    void SetUp() override { open(twoSwitches()); }
};

TEST_F(TwoSwitchesTest, SpaceMovesEnterPressesAndNothingMovesByItself)
{
    EXPECT_EQ(highlighted(), kFirstTask) << "the first target lit at start";
    EXPECT_FALSE(timer_->running());
    timer_->advance(milliseconds(60000));
    EXPECT_EQ(highlighted(), kFirstTask);

    // Space goes one target on each press: the whole round, no «выход», round again.
    std::vector<std::string> visited{highlighted()};
    for (std::size_t i = 0; i < kStartRound.size(); ++i) {
        later();
        tap(Qt::Key_Space);
        visited.push_back(highlighted());
    }
    std::vector<std::string> expected = kStartRound;
    expected.push_back(kStartRound.front());
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(chosenTag(), 0) << "moving presses nothing";

    // Enter presses: the task chosen, its candidates first.
    later();
    tap(Qt::Key_Return);
    EXPECT_EQ(chosenTag(), 1);
    EXPECT_EQ(highlighted(), kFirstCandidate);
    // Moving at once after a press counts: the two switches are two.
    tap(Qt::Key_Space);
    EXPECT_EQ(highlighted(), kCandidates[1]);
    // A double tap of the move switch moves once.
    later();
    tap(Qt::Key_Space);
    timer_->advance(milliseconds(150));
    tap(Qt::Key_Space);
    EXPECT_EQ(highlighted(), kCandidates[2]);
    // The keypad's Enter presses too: "8", the match.
    later();
    tap(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(game().doneCount(), 1);
    EXPECT_EQ(highlighted(), "GroupBox61");
    EXPECT_FALSE(timer_->running());
}

TEST_F(TwoSwitchesTest, WithAScreenReaderSpaceAfterAPressBeginsTheScanAgain)
{
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    tap(Qt::Key_Return);
    ASSERT_EQ(chosenTag(), 1);
    EXPECT_EQ(highlighted(), kFirstTask) << "the ring stays while the result is told";
    later();
    tap(Qt::Key_Space);
    EXPECT_EQ(highlighted(), kFirstCandidate) << "the scan begins again";
    // And Enter presses what is lit now.
    later();
    tap(Qt::Key_Return);
    EXPECT_EQ(game().errorCount(), 1);
}

TEST_F(TwoSwitchesTest, OnceTheGameIsWonEitherSwitchOnlyWakesTheScan)
{
    solveAllButTheLast();
    later();
    tap(Qt::Key_Space);  // the scan begins on the last task again
    ASSERT_EQ(highlighted(), "GroupBox60");
    later();
    tap(Qt::Key_Return);
    later();
    tap(Qt::Key_Return);
    ASSERT_EQ(game().doneCount(), CardSet::kPairs);
    later();
    tap(Qt::Key_Space);
    EXPECT_EQ(highlighted(), kRepeat) << "woken, not moved on";
    later();
    tap(Qt::Key_Return);
    EXPECT_EQ(game().doneCount(), 0);
}

}  // namespace
