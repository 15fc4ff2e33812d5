// The screen-reader mode: what changes while an assistive technology is active, and that nothing
// does while none is. Qt's own switch (QAccessible::setActive) turns it on and off, as the
// platform's accessibility bridge does when a screen reader comes and goes; offscreen nothing
// reaches a real one, so the notices are taken where they leave the program.
#include "window_fixture.h"
#include "layout/window_layout.h"
#include "case_name.h"
#include "controls/help_panel.h"
#include "controls/wrapped_text.h"
#include "desktop/appearance/colours.h"
#include "recorded_notices.h"
#include "stepped_timer.h"
#include "screen_reader/spoken_words.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>

#include <algorithm>
#include <chrono>
#include <deque>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct Notice {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    std::string name;     // the object's name when the notice went out
    std::string message;  // what an announcement says
    bool focused = false;  // whether the object had the keyboard focus when the notice went out
};
std::vector<Notice> heard;

void record(QAccessibleEvent* event)
{
    Notice notice{event->type(), event->object(), QAccessible::NoRole, {}, {},
                  event->object() != nullptr && event->object() == QApplication::focusWidget()};
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        notice.role = iface->role();
        notice.name = iface->text(QAccessible::Name).toStdString();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        notice.message = static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString();
#endif
    heard.push_back(notice);
}

// What a screen reader says by itself, away from the focus: announcements where Qt has them, else
// the notification object's name each time it reports itself shown.
std::vector<std::string> spoken()
{
    std::vector<std::string> said;
    for (const Notice& notice : heard) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (notice.type == QAccessible::Announcement)
            said.push_back(notice.message);
#else
        if (notice.type == QAccessible::ObjectShow && notice.role == QAccessible::Notification)
            said.push_back(notice.name);
#endif
    }
    return said;
}

class ScreenReaderTest : public WindowTest {
protected:
    void SetUp() override
    {
        heard.clear();
        WindowTest::SetUp();
    }
    void TearDown() override { QAccessible::setActive(false); }
    std::shared_ptr<AccessibleNotices> notices() const override
    {
        return std::make_shared<RecordedNotices>(record);
    }

    // A screen reader starts (or stops) while the program runs.
    static void setScreenReader(bool on)
    {
        QAccessible::setActive(on);
        heard.clear();
    }

    static std::string focused()
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "(none)";
    }
    BoardCellWidget* cellAt(int row, int column) const { return &window_->board()->cellAt(row, column); }
    std::string nameAt(int row, int column) const { return cellAt(row, column)->objectName().toStdString(); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(handle_, key, modifiers);
    }
    void openHelpByKeyboard() const
    {
        window_->scoreColumn()->helpButton()->setFocus();
        key(Qt::Key_Space);
        ASSERT_TRUE(window_->helpPanel()->isShown());
    }

};

// --- The focus chain ---------------------------------------------------------------------------

struct ChainCase {
    const char* name;
    bool screenReader;
    bool helpShown;                   // opened with Space on "?"
    const char* startsOn;             // the focus before the first Tab
    std::vector<std::string> tab;     // where each Tab takes it
    std::vector<std::string> backTab; // and then each Shift+Tab
    bool keyboardKept = false;        // started for keyboard play (--keyboard)
};

// "cell" stands for the top-left cell, the board's one Tab stop at first.
const ChainCase kChains[] = {
    {"off, panel hidden: the four buttons, the hidden close included",
     false, false, Layout::kHelpButton.name,
     {Layout::kRepeatButton.name, Layout::kExitButton.name, Layout::kCloseButton.name,
      Layout::kHelpButton.name},
     {Layout::kCloseButton.name, Layout::kExitButton.name, Layout::kRepeatButton.name,
      Layout::kHelpButton.name}},
    {"off, panel shown: the same four",
     false, true, Layout::kHelpButton.name,
     {Layout::kRepeatButton.name, Layout::kExitButton.name, Layout::kCloseButton.name,
      Layout::kHelpButton.name},
     {Layout::kCloseButton.name, Layout::kExitButton.name}},
    {"on, panel hidden: the board after the help button, no hidden close",
     true, false, Layout::kHelpButton.name,
     {"cell", Layout::kRepeatButton.name, Layout::kExitButton.name, Layout::kHelpButton.name,
      "cell"},
     {Layout::kHelpButton.name, Layout::kExitButton.name, Layout::kRepeatButton.name, "cell"}},
    {"on, panel shown: the help text has the focus, then close",
     true, true, Layout::kHelpText.name,
     {Layout::kCloseButton.name, Layout::kHelpButton.name, "cell", Layout::kRepeatButton.name,
      Layout::kExitButton.name, Layout::kHelpText.name},
     {Layout::kExitButton.name, Layout::kRepeatButton.name, "cell", Layout::kHelpButton.name,
      Layout::kCloseButton.name, Layout::kHelpText.name}},
    {"kept on without a screen reader, panel hidden: as on",
     false, false, Layout::kHelpButton.name,
     {"cell", Layout::kRepeatButton.name, Layout::kExitButton.name, Layout::kHelpButton.name,
      "cell"},
     {Layout::kHelpButton.name, Layout::kExitButton.name, Layout::kRepeatButton.name, "cell"},
         true},
    {"kept on without a screen reader, panel shown: as on",
     false, true, Layout::kHelpText.name,
     {Layout::kCloseButton.name, Layout::kHelpButton.name, "cell", Layout::kRepeatButton.name,
      Layout::kExitButton.name, Layout::kHelpText.name},
     {Layout::kExitButton.name, Layout::kRepeatButton.name, "cell", Layout::kHelpButton.name,
      Layout::kCloseButton.name, Layout::kHelpText.name}, true},
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

class FocusChainTest : public ScreenReaderTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(FocusChainTest, TabAndShiftTabVisitTheseInTurn)
{
    const ChainCase& c = GetParam();
    if (c.keyboardKept)
        openWindow(StartOptions{.keyboard = true});
    setScreenReader(c.screenReader);
    if (c.helpShown)
        openHelpByKeyboard();
    const auto expected = [this](const std::string& name) {
        return name == "cell" ? nameAt(0, 0) : name;
    };
    EXPECT_EQ(focused(), c.startsOn);
    for (const std::string& name : c.tab) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), expected(name)) << "Tab towards " << name;
    }
    for (const std::string& name : c.backTab) {
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), expected(name)) << "Shift+Tab towards " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FocusChainTest, ::testing::ValuesIn(kChains), CaseName());

TEST_F(ScreenReaderTest, KeptKeyboardPlayOutlastsAScreenReaderThatComesAndGoes)
{
    openWindow(StartOptions{.keyboard = true});
    setScreenReader(true);
    key(Qt::Key_Tab);
    for (const Qt::Key each : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right,
                              Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        key(each);
    setScreenReader(false);
    // The focus stays on the cell, and the board plays by keys alone: a match and a miss.
    EXPECT_EQ(focused(), nameAt(3, 4));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), Layout::kHelpButton.name);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), nameAt(3, 4));
    task(2)->setFocus();
    key(Qt::Key_Space);
    answer(3)->setFocus();
    key(Qt::Key_Return);
    answer(2)->setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(drill_->game().doneCount(), 1);
    EXPECT_EQ(drill_->game().errorCount(), 1);
}

TEST_F(ScreenReaderTest, CellsTakeTheFocusOnlyWhileTheModeIsOn)
{
    // Off: a click leaves the focus where it was.
    click(cellAt(0, 0));
    EXPECT_EQ(focused(), Layout::kHelpButton.name);
    for (int row = 0; row < CardSet::kRows; ++row)
        for (int column = 0; column < CardSet::kColumns; ++column)
            EXPECT_EQ(cellAt(row, column)->focusPolicy(), Qt::NoFocus);

    // On: a click puts the focus on the cell, and the board's Tab stop follows it.
    setScreenReader(true);
    click(cellAt(3, 4));
    EXPECT_EQ(focused(), nameAt(3, 4));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), Layout::kRepeatButton.name);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), nameAt(3, 4));

    // Off again while a cell has the focus: it goes back to "?", and all is as before.
    setScreenReader(false);
    EXPECT_EQ(focused(), Layout::kHelpButton.name);
    EXPECT_EQ(cellAt(3, 4)->focusPolicy(), Qt::NoFocus);
    const char* order[] = {Layout::kRepeatButton.name, Layout::kExitButton.name,
                           Layout::kCloseButton.name};
    for (const char* name : order) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), name);
    }

    // On while the focus is on the hidden "закрыть": it moves to "?", which can be seen.
    setScreenReader(true);
    EXPECT_EQ(focused(), Layout::kHelpButton.name);
}

// --- Arrow keys ---------------------------------------------------------------------------------

struct ArrowCase {
    const char* name;
    bool helpShown;
    int row, column;  // where the focus starts
    Qt::Key key;
    int toRow, toColumn;
};

// The shown panel covers rows 1 to 3 of columns 0 to 2; the arrows pass over those cells.
const ArrowCase kArrows[] = {
    {"right along a row", false, 0, 0, Qt::Key_Right, 0, 1},
    {"left along a row", false, 2, 3, Qt::Key_Left, 2, 2},
    {"down a column", false, 0, 0, Qt::Key_Down, 1, 0},
    {"up a column", false, 4, 2, Qt::Key_Up, 3, 2},
    {"left edge", false, 2, 0, Qt::Key_Left, 2, 0},
    {"top edge", false, 0, 3, Qt::Key_Up, 0, 3},
    {"right edge", false, 4, 4, Qt::Key_Right, 4, 4},
    {"bottom edge", false, 4, 4, Qt::Key_Down, 4, 4},
    {"onto a blank cell", false, 0, 2, Qt::Key_Right, 0, 3},
    {"over the shown panel downwards", true, 0, 1, Qt::Key_Down, 4, 1},
    {"over the shown panel upwards", true, 4, 0, Qt::Key_Up, 0, 0},
    {"to the right past the panel", true, 2, 3, Qt::Key_Right, 2, 4},
    {"nothing left of the panel", true, 2, 3, Qt::Key_Left, 2, 3},
};

void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class ArrowTest : public ScreenReaderTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, MovesTheFocusAsOnA5By5Grid)
{
    const ArrowCase& c = GetParam();
    setScreenReader(true);
    window_->helpPanel()->setShown(c.helpShown);
    cellAt(c.row, c.column)->setFocus();
    ASSERT_EQ(focused(), nameAt(c.row, c.column));
    key(c.key);
    EXPECT_EQ(focused(), nameAt(c.toRow, c.toColumn));
    // Moving about plays nothing and says nothing of its own (the focus is read as it moves).
    EXPECT_EQ(chosenTag(), 0);
    EXPECT_TRUE(spoken().empty());
}

INSTANTIATE_TEST_SUITE_P(Moves, ArrowTest, ::testing::ValuesIn(kArrows), CaseName());

// Every arrow from every cell, the panel hidden, from the main keys and from the keypad with
// NumLock off (the same keys with the keypad's modifier): one cell on in its direction, and at
// the board's edge no move at all, never round to the other side or on to the next row.
TEST_F(ScreenReaderTest, EveryArrowFromEveryCellStopsAtTheEdges)
{
    setScreenReader(true);
    struct Direction {
        Qt::Key key;
        int rowStep, columnStep;
    };
    const Direction directions[] = {
        {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1}, {Qt::Key_Up, -1, 0}, {Qt::Key_Down, 1, 0}};
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
        for (int row = 0; row < CardSet::kRows; ++row) {
            for (int column = 0; column < CardSet::kColumns; ++column) {
                for (const Direction& d : directions) {
                    SCOPED_TRACE(QKeySequence(d.key).toString().toStdString() +
                                 (modifiers == Qt::KeypadModifier ? " on the keypad" : "") +
                                 " from " + std::to_string(row) + "," + std::to_string(column));
                    cellAt(row, column)->setFocus();
                    ASSERT_EQ(focused(), nameAt(row, column));
                    key(d.key, modifiers);
                    const int toRow = std::clamp(row + d.rowStep, 0, CardSet::kRows - 1);
                    const int toColumn = std::clamp(column + d.columnStep, 0, CardSet::kColumns - 1);
                    EXPECT_EQ(focused(), nameAt(toRow, toColumn));
                }
            }
        }
    }
    EXPECT_EQ(chosenTag(), 0);
    EXPECT_TRUE(spoken().empty());
}

// Wherever the pupil leaves the board (any cell of any row, reached by the arrows from where Tab
// enters it), Tab goes on to "Повторить" and Shift+Tab back to that cell, then to "?", and Tab
// from there to the same cell again.
TEST_F(ScreenReaderTest, TheBoardsTabStopFromEveryCellKeepsTheChainsOrder)
{
    setScreenReader(true);
    for (int row = 0; row < CardSet::kRows; ++row) {
        for (int column = 0; column < CardSet::kColumns; ++column) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            window_->scoreColumn()->helpButton()->setFocus();
            key(Qt::Key_Tab);
            ASSERT_TRUE(qobject_cast<BoardCellWidget*>(QApplication::focusWidget()) != nullptr)
                << "Tab from ? went to " << focused();
            // From the cell Tab entered on, by the arrows: left and up to the corner, then on.
            for (int i = 0; i < CardSet::kColumns; ++i)
                key(Qt::Key_Left);
            for (int i = 0; i < CardSet::kRows; ++i)
                key(Qt::Key_Up);
            for (int i = 0; i < row; ++i)
                key(Qt::Key_Down);
            for (int i = 0; i < column; ++i)
                key(Qt::Key_Right);
            ASSERT_EQ(focused(), nameAt(row, column));
            key(Qt::Key_Tab);
            EXPECT_EQ(focused(), Layout::kRepeatButton.name);
            key(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(focused(), nameAt(row, column));
            key(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(focused(), Layout::kHelpButton.name);
            key(Qt::Key_Tab);
            EXPECT_EQ(focused(), nameAt(row, column));
        }
    }
}

TEST_F(ScreenReaderTest, TheShownPanelMovesTheBoardsTabStopOutFromUnderIt)
{
    setScreenReader(true);
    cellAt(2, 1)->setFocus();
    openHelpByKeyboard();
    key(Qt::Key_Tab);  // close
    key(Qt::Key_Tab);  // "?"
    key(Qt::Key_Tab);
    EXPECT_FALSE(cellAt(2, 1)->hasFocus());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    auto* cell = qobject_cast<BoardCellWidget*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->isCovered());
}

// --- Pressing cells by keyboard, and what is said -----------------------------------------------

// Pressed with the focus on it, the cell's change is not told while the focus stays: the spoken
// result says it, and a screen reader would present a change of the focused object once more. It
// is told once the new focus has been.
TEST_F(ScreenReaderTest, TheFocusedCellsChangeIsToldOnceTheFocusHasMovedOn)
{
    setScreenReader(true);
    task(1)->setFocus();
    key(Qt::Key_Space);
    answer(2)->setFocus();
    heard.clear();
    key(Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_EQ(spoken(), std::vector<std::string>{"неверно. ошибки: 1"});
    const auto toldAbout = [](const QObject* object) {
        for (std::size_t i = 0; i < heard.size(); ++i) {
            if (heard[i].object == object && heard[i].type == QAccessible::NameChanged)
                return static_cast<int>(i);
        }
        return -1;
    };
    EXPECT_EQ(toldAbout(answer(2)), -1) << "told while it has the focus";

    // Qt tells a screen reader of the new focus once the focus has moved, when the move is done:
    // the red cell's new name must come after that, not while the focus is still moving (Orca 48
    // would then speak the cell again, as the object it is leaving).
    key(Qt::Key_Right);  // "8", with the events that follow the key handled too
    const int toldAfterKey = toldAbout(answer(2));
    EXPECT_GE(toldAfterKey, 0) << "never told";
    // Moved directly, the focus moves at once and nothing else is handled meanwhile.
    click(window_->scoreColumn()->repeatButton());
    task(1)->setFocus();
    key(Qt::Key_Space);
    answer(2)->setFocus();
    heard.clear();
    key(Qt::Key_Space);
    ASSERT_EQ(spoken(), std::vector<std::string>{"неверно. ошибки: 1"});
    answer(1)->setFocus();
    EXPECT_EQ(toldAbout(answer(2)), -1) << "told before the move was done";
    QCoreApplication::processEvents();
    const int told = toldAbout(answer(2));
    ASSERT_GE(told, 0) << "never told";
    EXPECT_EQ(heard[static_cast<std::size_t>(told)].name, "2,1 — неверно");
    EXPECT_FALSE(heard[static_cast<std::size_t>(told)].focused);
    EXPECT_TRUE(answer(1)->hasFocus());

    // A change away from the focus is told at once: a match clears the task's text.
    task(1)->setFocus();
    key(Qt::Key_Space);
    answer(1)->setFocus();
    heard.clear();
    key(Qt::Key_Space);
    EXPECT_GE(toldAbout(task(1)), 0);
    EXPECT_EQ(toldAbout(answer(1)), -1);
}

TEST_F(ScreenReaderTest, SpaceAndEnterOnAFocusedCellActAsOneClick)
{
    setScreenReader(true);
    for (Qt::Key each : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(each);
        click(window_->scoreColumn()->repeatButton());
        task(1)->setFocus();
        key(each);
        EXPECT_EQ(chosenTag(), 1);
        answer(2)->setFocus();
        key(each);
        EXPECT_EQ(drill_->game().errorCount(), 1);
        // A held key repeats; only its first press counts.
        QKeyEvent repeated(QEvent::KeyPress, each, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(answer(2), &repeated);
        EXPECT_EQ(drill_->game().errorCount(), 1);
        // A blank cell does nothing; the chosen task stays chosen.
        cellAt(0, 3)->setFocus();
        key(each);
        EXPECT_EQ(drill_->game().errorCount(), 1);
        answer(1)->setFocus();
        key(each);
        EXPECT_EQ(drill_->game().doneCount(), 1);
        EXPECT_EQ(name(answer(1)), "решено");
    }
}

struct Step {
    enum How { Keyboard, Action, Mouse, Repeat } how;
    const char* cell;  // the cell's control, for the first three
    std::vector<std::string> said;
    int done = -1, errors = -1;  // the counters shown afterwards, where given
};

struct SpeechCase {
    const char* name;
    std::vector<Step> steps;
};

const SpeechCase kSpeech[] = {
    {"a task, a miss, the match",
     {{Step::Keyboard, "GroupBox58", {"выбрано: 3,2 : 0,4"}},
      {Step::Keyboard, "GroupBox75", {"неверно. ошибки: 1"}},
      {Step::Keyboard, "GroupBox76", {"верно. выполнено: 1"}}}},
    {"an answer with no task chosen",
     {{Step::Action, "GroupBox76", {"неверно. ошибки: 1"}}}},
    {"a solved task chosen again, and its solved answer",
     {{Step::Mouse, "GroupBox58", {"выбрано: 3,2 : 0,4"}},
      {Step::Mouse, "GroupBox76", {"верно. выполнено: 1"}},
      {Step::Keyboard, "GroupBox58", {"выбрано: решено"}},
      {Step::Keyboard, "GroupBox76", {"верно. выполнено: 2"}}}},
    {"a blank cell says nothing",
     {{Step::Keyboard, "GroupBox64", {}}, {Step::Action, "GroupBox64", {}}}},
    {"Repeat",
     {{Step::Action, "GroupBox79", {"неверно. ошибки: 1"}},
      {Step::Repeat, "", {"начато заново. выполнено: 0, ошибки: 0"}}}},
    // After a match, an answer that is not the chosen task's is a miss like any other.
    {"a miss after a match, and a match after that",
     {{Step::Keyboard, "GroupBox58", {"выбрано: 3,2 : 0,4"}, 0, 0},
      {Step::Keyboard, "GroupBox76", {"верно. выполнено: 1"}, 1, 0},
      {Step::Keyboard, "GroupBox75", {"неверно. ошибки: 1"}, 1, 1},
      {Step::Keyboard, "GroupBox59", {"выбрано: 0,36 : 0,9"}, 1, 1},
      {Step::Keyboard, "GroupBox75", {"неверно. ошибки: 2"}, 1, 2},
      {Step::Keyboard, "GroupBox77", {"верно. выполнено: 2"}, 2, 2}}},
    // A fresh start counts from 0 again, and says every press as before it.
    {"presses after Repeat",
     {{Step::Keyboard, "GroupBox58", {"выбрано: 3,2 : 0,4"}, 0, 0},
      {Step::Keyboard, "GroupBox76", {"верно. выполнено: 1"}, 1, 0},
      {Step::Keyboard, "GroupBox79", {"неверно. ошибки: 1"}, 1, 1},
      {Step::Repeat, "", {"начато заново. выполнено: 0, ошибки: 0"}, 0, 0},
      {Step::Keyboard, "GroupBox79", {"неверно. ошибки: 1"}, 0, 1},
      {Step::Keyboard, "GroupBox58", {"выбрано: 3,2 : 0,4"}, 0, 1},
      {Step::Keyboard, "GroupBox76", {"верно. выполнено: 1"}, 1, 1},
      {Step::Repeat, "", {"начато заново. выполнено: 0, ошибки: 0"}, 0, 0},
      {Step::Action, "GroupBox76", {"неверно. ошибки: 1"}, 0, 1}}},
};

void PrintTo(const SpeechCase& c, std::ostream* out) { *out << c.name; }

class SpeechTest : public ScreenReaderTest,
                   public ::testing::WithParamInterface<std::tuple<SpeechCase, bool>> {};

TEST_P(SpeechTest, EveryPressIsAnsweredWithWhatTheBoardShows)
{
    const auto& [c, screenReader] = GetParam();
    setScreenReader(screenReader);
    for (const Step& step : c.steps) {
        SCOPED_TRACE(step.cell);
        heard.clear();
        QWidget* cell = step.how == Step::Repeat ? nullptr : find(step.cell);
        switch (step.how) {
        case Step::Keyboard:
            if (!screenReader) {
                click(cell);  // cells take no focus then: a sighted pupil clicks
                break;
            }
            cell->setFocus();
            heard.clear();
            key(Qt::Key_Space);
            break;
        case Step::Action: pressByAction(cell); break;
        case Step::Mouse: click(cell); break;
        case Step::Repeat: click(window_->scoreColumn()->repeatButton()); break;
        }
        // Without a screen reader nothing is said at all.
        EXPECT_EQ(spoken(), screenReader ? step.said : std::vector<std::string>{});
        // What the counters show, as the pupil reads them.
        if (step.done >= 0) {
            EXPECT_EQ(doneText(), QString::number(step.done));
        }
        if (step.errors >= 0) {
            EXPECT_EQ(errorText(), QString::number(step.errors));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, SpeechTest,
                         ::testing::Combine(::testing::ValuesIn(kSpeech), ::testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             name += std::get<1>(info.param) ? " mode on" : " mode off";
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
TEST_F(ScreenReaderTest, TheNotificationIsAlwaysPresentToTheScreenReaderAndNeverOnScreen)
{
    setScreenReader(true);
    pressByAction(task(1));
    ASSERT_EQ(spoken().size(), 1U);
    QObject* notification = nullptr;
    for (const Notice& notice : heard)
        if (notice.type == QAccessible::ObjectShow)
            notification = notice.object;
    ASSERT_NE(notification, nullptr);
    // Renamed before it says the new message, so that no cached old name is read.
    ASSERT_GE(heard.size(), 2U);
    EXPECT_EQ(heard[heard.size() - 2].type, QAccessible::NameChanged);
    EXPECT_EQ(heard[heard.size() - 2].object, notification);

    QAccessibleInterface* iface = accessibleOf(notification);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), "выбрано: 3,2 : 0,4");
    EXPECT_FALSE(iface->state().invisible);
    EXPECT_FALSE(iface->state().focusable);
    EXPECT_EQ(accessibleOf(window_)->indexOfChild(iface) >= 0, true);
    auto* widget = static_cast<QWidget*>(notification);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_TRUE(widget->size().isEmpty());
}
#endif

// --- The help panel ------------------------------------------------------------------------------

class HelpPanelStateTest : public ScreenReaderTest, public ::testing::WithParamInterface<bool> {
protected:
    std::vector<QWidget*> panelParts() const
    {
        std::vector<QWidget*> parts{window_->helpPanel()};
        for (QWidget* child : window_->helpPanel()->findChildren<QWidget*>())
            parts.push_back(child);
        return parts;
    }
    // Tasks 4 to 6 lie under the shown panel, at rows 1 to 3 of the first columns.
    std::vector<QWidget*> covered() const
    {
        std::vector<QWidget*> covered;
        for (int row = 1; row <= 3; ++row)
            for (int column = 0; column <= 2; ++column)
                covered.push_back(cellAt(row, column));
        return covered;
    }
    void expectShown(bool shown) const
    {
        for (QWidget* part : panelParts())
            EXPECT_EQ(accessibleOf(part)->state().invisible, !shown) << part->objectName().toStdString();
        for (QWidget* cell : covered())
            EXPECT_EQ(accessibleOf(cell)->state().invisible, shown) << cell->objectName().toStdString();
        // The rest of the board stays in view.
        EXPECT_FALSE(accessibleOf(cellAt(0, 0))->state().invisible);
        EXPECT_FALSE(accessibleOf(cellAt(1, 3))->state().invisible);
    }
    // Everything that the change made visible or invisible was reported so, once.
    void expectReported(bool shown) const
    {
        std::multiset<QObject*> showed;
        std::multiset<QObject*> hid;
        for (const Notice& notice : heard) {
            if (notice.type == QAccessible::ObjectShow)
                showed.insert(notice.object);
            if (notice.type == QAccessible::ObjectHide)
                hid.insert(notice.object);
        }
        const std::vector<QWidget*> panel = panelParts();
        const std::vector<QWidget*> under = covered();
        const std::multiset<QObject*> parts(panel.begin(), panel.end());
        const std::multiset<QObject*> cells(under.begin(), under.end());
        EXPECT_EQ(showed, shown ? parts : cells);
        EXPECT_EQ(hid, shown ? cells : parts);
    }
};

TEST_P(HelpPanelStateTest, HiddenPartsAreInvisibleAndTheChangesAreReported)
{
    const bool screenReader = GetParam();
    setScreenReader(screenReader);
    // Before: hidden, "закрыть" included (Qt's own button would say it shows).
    expectShown(false);
    EXPECT_EQ(accessibleOf(window_->helpPanel()->closeButton())->state().focusable, !screenReader);

    openHelpByKeyboard();
    expectShown(true);
    expectReported(true);
    // The help text is within reach at once: the focus is on it, and it reads as the panel shows.
    if (screenReader) {
        EXPECT_EQ(focused(), Layout::kHelpText.name);
        EXPECT_EQ(name(window_->helpPanel()->helpText()).rfind("При выполнении работы", 0), 0U);
        EXPECT_TRUE(accessibleOf(window_->helpPanel()->closeButton())->state().focusable);
    } else {
        EXPECT_EQ(focused(), Layout::kHelpButton.name);
    }

    window_->helpPanel()->closeButton()->setFocus();
    heard.clear();
    key(Qt::Key_Space);
    ASSERT_FALSE(window_->helpPanel()->isShown());
    expectShown(false);
    expectReported(false);
    // On, the focus goes back to a control that can be seen; off, it stays on the hidden button.
    EXPECT_EQ(focused(), screenReader ? Layout::kHelpButton.name : Layout::kCloseButton.name);
}

INSTANTIATE_TEST_SUITE_P(Modes, HelpPanelStateTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "on" : "off"; });

// --- One press, one count ------------------------------------------------------------------------

struct EchoCase {
    // SlowClick, SlowAction: a press that the program takes longer than the double-click time to
    // carry out (a busy accessibility bus, a loaded machine); the time between two presses is
    // counted from the end of the one to the start of the next.
    // TakenKey: a key that the screen reader takes for itself (its click key): the program sees
    // its shortcut check, never its press.
    // Wait: three times the double-click time passes. WaitWithinCommand, WaitPastCommand: all but
    // 0.1 s of the time a screen reader may take over one command (3 s), or 0.1 s more than it.
    enum Step { Click, SlowClick, DoubleClick, Action, SlowAction, Wait, WaitWithinCommand,
                WaitPastCommand, Key, TakenKey, ClickOtherCell };
    const char* name;
    std::vector<Step> steps;  // on the answer 1 cell, with no task chosen: each press is a miss
    int errors;
};

const EchoCase kEchoes[] = {
    {"a click and then its echo through the action count once",
     {EchoCase::Click, EchoCase::Action}, 1},
    {"an action press and then its echo as a click count once",
     {EchoCase::Action, EchoCase::Click}, 1},
    {"an action press slow to carry out and then its echo as a click count once",
     {EchoCase::SlowAction, EchoCase::Click}, 1},
    {"a click slow to carry out and then its echo through the action count once",
     {EchoCase::SlowClick, EchoCase::Action}, 1},
    {"a double click and its echo count once", {EchoCase::DoubleClick, EchoCase::Action}, 1},
    {"an action press after the double-click time counts",
     {EchoCase::Click, EchoCase::Wait, EchoCase::Action}, 2},
    {"a click after the double-click time counts",
     {EchoCase::Action, EchoCase::Wait, EchoCase::Click}, 2},
    {"an action press after a key press counts",
     {EchoCase::Click, EchoCase::Key, EchoCase::Action}, 2},
    {"a click after a key press counts", {EchoCase::Action, EchoCase::Key, EchoCase::Click}, 2},
    {"a click on another cell in between",
     {EchoCase::Click, EchoCase::ClickOtherCell, EchoCase::Action}, 3},
    {"two action presses both count", {EchoCase::Action, EchoCase::Action}, 2},
    {"two clicks both count", {EchoCase::Click, EchoCase::Click}, 2},
    {"only one echo is dropped", {EchoCase::Click, EchoCase::Action, EchoCase::Action}, 2},
    {"only one echo is dropped, the other way",
     {EchoCase::Action, EchoCase::Click, EchoCase::Click}, 2},
    // Orca's click key when the accessibility bus is slow: its click and its click again, each
    // handed on as a separate click, maybe its action as well.
    {"the screen reader's click key and its two clicks count once",
     {EchoCase::TakenKey, EchoCase::Click, EchoCase::Click}, 1},
    {"the screen reader's click key, its click, action and click count once",
     {EchoCase::TakenKey, EchoCase::Click, EchoCase::Action, EchoCase::Click}, 1},
    {"the screen reader's click key, its action and two clicks count once",
     {EchoCase::TakenKey, EchoCase::Action, EchoCase::Click, EchoCase::Click}, 1},
    {"the screen reader's click key, its click again just within its time, count once",
     {EchoCase::TakenKey, EchoCase::Click, EchoCase::WaitWithinCommand, EchoCase::Click}, 1},
    {"the screen reader's click key, a click past its time counts",
     {EchoCase::TakenKey, EchoCase::Click, EchoCase::WaitPastCommand, EchoCase::Click}, 2},
    {"the screen reader's click key pressed again counts again",
     {EchoCase::TakenKey, EchoCase::Click, EchoCase::TakenKey, EchoCase::Click}, 2},
    {"after the screen reader's key, a key of the pupil's makes the next click count",
     {EchoCase::TakenKey, EchoCase::Click, EchoCase::Key, EchoCase::Click}, 2},
    {"after the screen reader's key, a click elsewhere ends its command",
     {EchoCase::TakenKey, EchoCase::Click, EchoCase::ClickOtherCell, EchoCase::Click}, 3},
};

void PrintTo(const EchoCase& c, std::ostream* out) { *out << c.name; }

// On a clock the test sets by hand: no time passes but what a step says. A slow press is one whose
// spoken result takes long to hand to the screen reader (a busy accessibility bus).
class PressEchoTest : public ScreenReaderTest, public ::testing::WithParamInterface<EchoCase> {
protected:
    ScanTime time() override { return stepped_.make(); }
    std::shared_ptr<AccessibleNotices> notices() const override
    {
        return std::make_shared<RecordedNotices>([this](QAccessibleEvent* event) {
            record(event);
            if (slowBy_.count() > 0) {
                pass(slowBy_);
                slowBy_ = {};
            }
        });
    }
    void pass(std::chrono::milliseconds span) const
    {
        stepped_.clock->set(stepped_.clock->now() + span);
    }

    SteppedTime stepped_;
    mutable std::chrono::milliseconds slowBy_{0};
};

TEST_P(PressEchoTest, OnlyTheEchoOfOnePressIsDropped)
{
    const EchoCase& c = GetParam();
    const std::chrono::milliseconds limit(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    constexpr std::chrono::milliseconds kCommandTime{3000};
    setScreenReader(true);
    BoardCellWidget* target = answer(1);
    const QPoint middle = target->mapTo(window_, target->rect().center());
    for (EchoCase::Step step : c.steps) {
        const bool slow = step == EchoCase::SlowClick || step == EchoCase::SlowAction;
        slowBy_ = slow ? 3 * limit / 2 : std::chrono::milliseconds(0);
        switch (step) {
        case EchoCase::Click:
        case EchoCase::SlowClick: click(target); break;
        case EchoCase::DoubleClick:
            QTest::mouseDClick(handle_, Qt::LeftButton, Qt::NoModifier, middle);
            break;
        case EchoCase::Action:
        case EchoCase::SlowAction: pressByAction(target); break;
        case EchoCase::Wait: pass(3 * limit); break;
        case EchoCase::WaitWithinCommand: pass(kCommandTime - std::chrono::milliseconds(100)); break;
        case EchoCase::WaitPastCommand: pass(kCommandTime + std::chrono::milliseconds(100)); break;
        case EchoCase::Key: key(Qt::Key_Shift); break;
        case EchoCase::TakenKey: {
            QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Slash, Qt::KeypadModifier,
                            QStringLiteral("/"));
            QCoreApplication::sendEvent(window_, &check);
            break;
        }
        case EchoCase::ClickOtherCell: click(answer(2)); break;
        }
    }
    EXPECT_EQ(game().errorCount(), c.errors);
}

INSTANTIATE_TEST_SUITE_P(Presses, PressEchoTest, ::testing::ValuesIn(kEchoes), CaseName());

// The guard judges its own window's input: a click in another window of the program between a
// click and its echo is none of the pupil's presses here, so the echo is still dropped.
TEST_F(PressEchoTest, InputInAnotherWindowIsNoneOfTheGuards)
{
    setScreenReader(true);
    QWidget other;
    other.setGeometry(0, 0, 200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    click(answer(1));
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    pressByAction(answer(1));
    EXPECT_EQ(game().errorCount(), 1);
}

// --- The focus mark ------------------------------------------------------------------------------

// The chosen task is the selected cell, as its mark shows: told as a change of the selected state
// to the cell that becomes chosen and to the one that stops being so.
TEST_F(ScreenReaderTest, TheChosenTaskIsTheSelectedCell)
{
    setScreenReader(true);
    const auto selected = [&](QWidget* cell) { return bool(accessibleOf(cell)->state().selected); };
    const auto toldSelected = [&] {
        std::vector<QObject*> told;
        for (const Notice& notice : heard)
            if (notice.type == QAccessible::StateChanged)
                told.push_back(notice.object);
        heard.clear();
        return told;
    };
    EXPECT_TRUE(accessibleOf(task(1))->state().selectable);
    EXPECT_FALSE(accessibleOf(answer(1))->state().selectable);
    EXPECT_FALSE(selected(task(1)));

    pressByAction(task(1));
    EXPECT_TRUE(selected(task(1)));
    EXPECT_EQ(toldSelected(), std::vector<QObject*>{task(1)});
    pressByAction(answer(2));
    EXPECT_TRUE(selected(task(1))) << "a miss keeps the choice";
    EXPECT_EQ(toldSelected(), std::vector<QObject*>{});
    pressByAction(task(2));
    EXPECT_FALSE(selected(task(1)));
    EXPECT_TRUE(selected(task(2)));
    EXPECT_EQ(toldSelected(), (std::vector<QObject*>{task(1), task(2)}));
    pressByAction(answer(2));
    EXPECT_FALSE(selected(task(2))) << "matched";
    EXPECT_EQ(toldSelected(), std::vector<QObject*>{task(2)});
    pressByAction(task(3));
    toldSelected();
    window_->scoreColumn()->repeatButton()->click();
    EXPECT_FALSE(selected(task(3))) << "«Повторить»";
    EXPECT_EQ(toldSelected(), std::vector<QObject*>{task(3)});
}

// What the screen shows of the window now, as last painted: unlike grab(), which paints the window
// afresh, a control that was not repainted shows as it was.
QImage onScreen(const MainWindow& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// The focused button's ring shows on screen while a screen reader runs, and only then: repainted
// when it comes, gone when it goes, without anything else repainting the button.
TEST_F(ScreenReaderTest, TheFocusedButtonsRingComesAndGoesWithTheScreenReaderOnScreen)
{
    QPushButton* help = window_->scoreColumn()->helpButton();
    help->setFocus(Qt::TabFocusReason);
    QTest::mouseMove(handle_, centre(window_->board()));
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    ASSERT_TRUE(help->hasFocus());
    // The middle of the button's left edge, where the ring runs two pixels wide.
    const QPoint edge = help->mapTo(window_, QPoint(0, help->height() / 2));
    const QRgb ring = colourOf(ColourRole::Text).rgb();
    const auto seen = [&] {
        const QImage screen = onScreen(*window_);
        return std::pair{screen.pixel(edge), screen.pixel(edge + QPoint(1, 0))};
    };
    const auto plain = seen();
    ASSERT_NE(plain, (std::pair{ring, ring})) << "the style's own edge is the ring's colour";

    setScreenReader(true);
    settle();
    EXPECT_EQ(seen(), (std::pair{ring, ring})) << "the ring did not come with the screen reader";

    setScreenReader(false);
    settle();
    EXPECT_EQ(seen(), plain) << "the ring stayed after the screen reader went";
}


TEST_F(ScreenReaderTest, OnlyTheFocusedCellShowsAFocusMark)
{
    // Inside the cell's outline, at the middle of its left edge: where the mark is drawn.
    const auto markPixel = [](BoardCellWidget* cell) {
        return cell->grab().toImage().pixelColor(4, cell->height() / 2);
    };
    const QColor text = colourOf(ColourRole::Text);
    click(task(1));
    EXPECT_NE(markPixel(task(1)), text);  // off: a click takes no focus, shows no mark

    setScreenReader(true);
    task(1)->setFocus();
    EXPECT_EQ(markPixel(task(1)), text);
    EXPECT_EQ(markPixel(answer(1)), colourOf(gameColourOf(answer(1))));
    key(Qt::Key_Right);
    EXPECT_EQ(markPixel(task(1)), colourOf(gameColourOf(task(1))));
}

}  // namespace

namespace {

// Thousands of random keys, clicks and action presses with the mode coming and going: while it
// is on, the focus is never left on something that cannot be seen or does not take it, and what
// is said always matches the counters.
TEST_F(ScreenReaderTest, RandomPlayNeverLeavesTheFocusOnSomethingUnseen)
{
    std::mt19937 random(20261222);
    const auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const auto anyCell = [&random, this] {
        return cellAt(std::uniform_int_distribution<int>(0, CardSet::kRows - 1)(random),
                  std::uniform_int_distribution<int>(0, CardSet::kColumns - 1)(random));
    };
    const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right,
                            Qt::Key_Up,   Qt::Key_Down,    Qt::Key_Space, Qt::Key_Return};
    bool on = true;
    setScreenReader(on);
    std::deque<std::string> recent;  // the last steps, for a failure's report
    for (int step = 0; step < 3000; ++step) {
        std::string did;
        if (chance(2)) {
            on = !on;
            QAccessible::setActive(on);
            did = on ? "mode on" : "mode off";
        } else if (chance(60)) {
            Qt::Key pressed = keys[std::uniform_int_distribution<std::size_t>(
                0, std::size(keys) - 1)(random)];
            // "выход" would end the window.
            if (focused() == Layout::kExitButton.name &&
                (pressed == Qt::Key_Space || pressed == Qt::Key_Return))
                pressed = Qt::Key_Tab;
            key(pressed, pressed == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            did = "key " + QKeySequence(pressed).toString().toStdString();
        } else if (chance(40)) {
            BoardCellWidget* cell = anyCell();
            click(cell);
            did = "click " + cell->objectName().toStdString();
        } else if (chance(50)) {
            BoardCellWidget* cell = anyCell();
            pressByAction(cell);
            did = "action " + cell->objectName().toStdString();
        } else if (chance(50)) {
            click(window_->scoreColumn()->helpButton());
            did = "click ?";
        } else {
            click(window_->helpPanel()->closeButton());  // does nothing while hidden
            did = "click close";
        }
        recent.push_back(did + " -> " + focused());
        if (recent.size() > 12)
            recent.pop_front();
        std::string trace;
        for (const std::string& line : recent)
            trace += "\n  " + line;
        SCOPED_TRACE("step " + std::to_string(step) + trace);

        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        ASSERT_NE(focused->focusPolicy(), Qt::NoFocus) << focused->objectName().toStdString();
        // Off, the hidden "закрыть" may hold the focus unseen, as it may without the mode.
        if (on) {
            ASSERT_FALSE(accessibleOf(focused)->state().invisible)
                << focused->objectName().toStdString();
        }
        // The cells take the focus exactly while the mode is on.
        ASSERT_EQ(cellAt(0, 0)->focusPolicy() != Qt::NoFocus, on);
        const std::vector<std::string> said = spoken();
        if (!said.empty()) {
            const std::string& last = said.back();
            const std::string done = "выполнено: " + std::to_string(drill_->game().doneCount());
            const std::string errors = "ошибки: " + std::to_string(drill_->game().errorCount());
            if (last.starts_with("верно")) {
                ASSERT_NE(last.find(done), std::string::npos) << last;
            }
            if (last.starts_with("неверно")) {
                ASSERT_NE(last.find(errors), std::string::npos) << last;
            }
        }
        heard.clear();
    }
}

}  // namespace
