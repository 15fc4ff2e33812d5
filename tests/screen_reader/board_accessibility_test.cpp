#include "window_fixture.h"
#include "layout/window_layout.h"
#include "card_lookup.h"
#include "case_name.h"
#include "controls/counter_panel.h"
#include "controls/help_panel.h"
#include "desktop/appearance/colours.h"
#include "screen_reader/accessible_interfaces.h"
#include "recorded_notices.h"
#include "screen_reader/spoken_words.h"

#include <set>
#include <sstream>
#include <vector>

namespace {

const std::string kSolved = SpokenWords::kSolved;
const std::string kWrong = SpokenWords::kWrong;

using BoardAccessibilityTest = WindowTest;

TEST_F(BoardAccessibilityTest, TasksAndAnswersArePressableButtonsNamedByTheirText)
{
    for (const BoardCell& cell : CardSet::cells()) {
        if (cell.role == CellRole::Blank)
            continue;
        SCOPED_TRACE(std::string(CardLookup::nameOf(cell)));
        BoardCellWidget* w = widgetFor(cell);
        QAccessibleInterface* iface = accessibleOf(w);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), startCaption(cell));
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), place(cell));
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_EQ(iface->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_FALSE(iface->state().invisible);
        EXPECT_EQ(iface->rect(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        // The text is part of the button: read once, and pointing at it finds the cell.
        EXPECT_EQ(iface->childCount(), 0);
        const QPoint onText = w->label()->mapToGlobal(w->label()->rect().center());
        EXPECT_EQ(accessibleOf(window_->board())->childAt(onText.x(), onText.y()), iface);
    }
}

TEST_F(BoardAccessibilityTest, BlankCellsAreNamedEmptyAndOfferNothingToPress)
{
    pressByAction(task(1));
    for (const BoardCell& cell : CardSet::cells()) {
        if (cell.role != CellRole::Blank)
            continue;
        SCOPED_TRACE(std::string(CardLookup::nameOf(cell)));
        QAccessibleInterface* iface = accessibleOf(widgetFor(cell));
        // A cell, not a button and not a text: Orca then reads its place as well.
        EXPECT_EQ(iface->role(), QAccessible::Cell);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), "пусто");
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), place(cell));
        EXPECT_TRUE(iface->actionInterface()->actionNames().isEmpty());
        // Pressed anyway, a blank cell neither plays nor drops the chosen task.
        pressByAction(widgetFor(cell));
    }
    EXPECT_EQ(chosenTag(), 1);
    EXPECT_EQ(drill_->game().errorCount(), 0);
}

TEST_F(BoardAccessibilityTest, CellsUnderTheShownHelpPanelCanBeNeitherSeenNorPressed)
{
    window_->helpPanel()->setShown(true);
    // Tasks 4 to 6 lie under the panel; answer 2 is only clipped at its left edge.
    for (PairTag tag : {4, 5, 6}) {
        EXPECT_TRUE(accessibleOf(task(tag))->state().invisible) << tag;
        pressByAction(task(tag));
        EXPECT_EQ(chosenTag(), 0) << tag;
    }
    EXPECT_FALSE(accessibleOf(answer(2))->state().invisible);
    pressByAction(task(2));
    pressByAction(answer(2));
    EXPECT_EQ(drill_->game().doneCount(), 1);

    window_->helpPanel()->setShown(false);
    EXPECT_FALSE(accessibleOf(task(4))->state().invisible);
    pressByAction(task(4));
    EXPECT_EQ(chosenTag(), 4);
}

TEST_F(BoardAccessibilityTest, SolvedCellsAreNamedSolvedUntilRepeat)
{
    pressByAction(task(4));
    pressByAction(answer(4));

    for (const BoardCell& cell : CardSet::cells()) {
        if (cell.role == CellRole::Blank)
            continue;
        SCOPED_TRACE(std::string(CardLookup::nameOf(cell)));
        const bool solved = cell.tag == 4;
        EXPECT_EQ(name(widgetFor(cell)), solved ? kSolved : startCaption(cell));
        // Still a button: a solved cell can be clicked as before.
        EXPECT_EQ(accessibleOf(widgetFor(cell))->role(), QAccessible::Button);
    }

    click(window_->scoreColumn()->repeatButton());
    for (const BoardCell& cell : CardSet::cells()) {
        if (cell.role == CellRole::Blank)
            continue;
        EXPECT_EQ(name(widgetFor(cell)), startCaption(cell)) << CardLookup::nameOf(cell);
    }
}

// The name says "неверно" after the text, so that flat review, which reads names, says it too.
TEST_F(BoardAccessibilityTest, AMissIsNamedWrongWhileTheCellIsRed)
{
    pressByAction(task(1));
    pressByAction(answer(2));  // "2,1" is not 3,2 : 0,4
    const BoardCell& answer2 = *CardLookup::answerFor(2);
    const BoardCell& answer3 = *CardLookup::answerFor(3);
    EXPECT_EQ(name(answer(2)), startCaption(answer2) + " — " + kWrong);
    for (const BoardCell& cell : CardSet::cells()) {
        EXPECT_EQ(description(widgetFor(cell)), place(cell)) << CardLookup::nameOf(cell);
        if (&cell != &answer2) {
            EXPECT_EQ(name(widgetFor(cell)).find(kWrong), std::string::npos) << CardLookup::nameOf(cell);
        }
    }

    // Matched after all, the cell is no longer red and is solved.
    pressByAction(task(2));
    pressByAction(answer(2));
    EXPECT_EQ(name(answer(2)), kSolved);

    // Repeat turns a red cell back as well.
    pressByAction(answer(3));
    ASSERT_EQ(name(answer(3)), startCaption(answer3) + " — " + kWrong);
    click(window_->scoreColumn()->repeatButton());
    EXPECT_EQ(name(answer(3)), startCaption(answer3));
}

// Everything the pupil can see of the board and the game, to compare two ways of playing: the
// game's state, and each cell's colour and text as the window draws them.
std::string snapshot(const MatchingGame& game, MainWindow& window)
{
    std::ostringstream out;
    const BoardCell* chosen = game.chosenTask();
    out << "chosen " << (chosen != nullptr ? CardLookup::nameOf(*chosen) : "none") << ", done "
        << game.doneCount() << ", errors " << game.errorCount() << "\n";
    const QImage image = window.grab().toImage();
    for (const BoardCell& cell : CardSet::cells()) {
        const BoardCellWidget& w = window.board()->widgetFor(cell);
        // Well away from the text and the focus ring.
        const QPoint inside = w.mapTo(&window, QPoint(w.width() / 2, w.height() - 10));
        out << CardLookup::nameOf(cell) << " " << image.pixelColor(inside).name().toStdString();
        if (w.label())
            out << " \"" << w.label()->text().toStdString() << "\"";
        out << "\n";
    }
    return out.str();
}

struct Script {
    const char* name;
    std::vector<std::string_view> cells;  // pressed in this order
    int done;                             // what the game must have counted at the end
    int errors;
};

const Script kScripts[] = {
    {"select and answer right", {"GroupBox58", "GroupBox76"}, 1, 0},
    {"select and answer wrong", {"GroupBox58", "GroupBox75"}, 0, 1},
    {"answer with no task chosen", {"GroupBox76"}, 0, 1},
    {"a second task replaces the first", {"GroupBox58", "GroupBox61", "GroupBox76"}, 0, 1},
    {"the solved answer pressed again", {"GroupBox58", "GroupBox76", "GroupBox76"}, 2, 0},
    {"blank cells between", {"GroupBox64", "GroupBox58", "GroupBox73", "GroupBox76"}, 1, 0},
    {"the whole board",
     {"GroupBox58", "GroupBox76", "GroupBox61", "GroupBox75", "GroupBox62", "GroupBox79",
      "GroupBox59", "GroupBox77", "GroupBox63", "GroupBox80", "GroupBox60", "GroupBox78"},
     6,
     0},
    {"a miss, then the match", {"GroupBox60", "GroupBox79", "GroupBox78"}, 1, 1},
};

void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

class PressActionTest : public WindowTest,
                        public ::testing::WithParamInterface<Script> {};

TEST_P(PressActionTest, PlaysExactlyAsMouseClicksDo)
{
    const Script& script = GetParam();
    for (std::string_view name : script.cells)
        click(widgetFor(name));
    const std::string byMouse = snapshot(game(), *window_);

    openWindow();
    for (std::string_view name : script.cells)
        pressByAction(widgetFor(name));
    EXPECT_EQ(snapshot(game(), *window_), byMouse);
    EXPECT_EQ(drill_->game().doneCount(), script.done);
    EXPECT_EQ(drill_->game().errorCount(), script.errors);
}

INSTANTIATE_TEST_SUITE_P(Scripts, PressActionTest, ::testing::ValuesIn(kScripts), CaseName());

// Change notices, so that a screen reader can tell the pupil what a press did. Each is for the
// cell or counter that changed, and only for what changed.
struct Notice {
    QAccessible::Event type;
    QObject* object;
    std::string name;  // the object's name when the notice went out
};
std::vector<Notice> heard;

void record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(event->object());
    heard.push_back({event->type(), event->object(),
                       iface ? iface->text(QAccessible::Name).toStdString() : std::string()});
}

class ChangeNoticeTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        heard.clear();
    }
    std::shared_ptr<AccessibleNotices> notices() const override
    {
        return std::make_shared<RecordedNotices>(record);
    }

    static std::set<QObject*> objects(QAccessible::Event type)
    {
        std::set<QObject*> objects;
        for (const Notice& notice : heard)
            if (notice.type == type)
                objects.insert(notice.object);
        return objects;
    }
    // The names a counter was announced with, in order.
    static std::vector<std::string> names(QObject* object)
    {
        std::vector<std::string> names;
        for (const Notice& notice : heard)
            if (notice.type == QAccessible::NameChanged && notice.object == object)
                names.push_back(notice.name);
        return names;
    }

};

TEST_F(ChangeNoticeTest, MatchMissAndRepeatAnnounceWhatChanged)
{
    auto* done = find<CounterPanel>(Layout::kDonePanel.name);
    auto* errors = find<CounterPanel>(Layout::kErrorPanel.name);

    pressByAction(task(1));
    pressByAction(answer(1));
    EXPECT_EQ(objects(QAccessible::NameChanged),
              (std::set<QObject*>{task(1), answer(1), done}));
    EXPECT_EQ(names(done), std::vector<std::string>{"выполнено: 1"});
    EXPECT_EQ(names(task(1)), std::vector<std::string>{kSolved});

    heard.clear();
    pressByAction(answer(3));
    EXPECT_EQ(objects(QAccessible::NameChanged), (std::set<QObject*>{answer(3), errors}));
    EXPECT_EQ(names(answer(3)), std::vector<std::string>{startCaption(*CardLookup::answerFor(3)) +
                                                         " — " + kWrong});
    EXPECT_EQ(names(errors), std::vector<std::string>{"ошибки: 1"});

    // Repeat puts back two texts and one colour that a screen reader knows of, and both counters.
    heard.clear();
    click(window_->scoreColumn()->repeatButton());
    EXPECT_EQ(objects(QAccessible::NameChanged),
              (std::set<QObject*>{task(1), answer(1), answer(3), done, errors}));
    EXPECT_EQ(names(done), std::vector<std::string>{"выполнено: 0"});
    EXPECT_EQ(names(errors), std::vector<std::string>{"ошибки: 0"});
    // Nothing is said while no screen reader is active.
    EXPECT_TRUE(objects(QAccessible::ObjectShow).empty());
}

}  // namespace
