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
    for (const BoardCell& cell : CardSet::Cells()) {
        if (cell.role == CellRole::Blank)
            continue;
        SCOPED_TRACE(std::string(CardLookup::NameOf(cell)));
        BoardCellWidget* w = Cell(cell);
        QAccessibleInterface* iface = Iface(w);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), StartCaption(cell));
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), Place(cell));
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_EQ(iface->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_FALSE(iface->state().invisible);
        EXPECT_EQ(iface->rect(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        // The text is part of the button: read once, and pointing at it finds the cell.
        EXPECT_EQ(iface->childCount(), 0);
        const QPoint onText = w->label()->mapToGlobal(w->label()->rect().center());
        EXPECT_EQ(Iface(window->board())->childAt(onText.x(), onText.y()), iface);
    }
}

TEST_F(BoardAccessibilityTest, BlankCellsAreNamedEmptyAndOfferNothingToPress)
{
    PressByAction(Task(1));
    for (const BoardCell& cell : CardSet::Cells()) {
        if (cell.role != CellRole::Blank)
            continue;
        SCOPED_TRACE(std::string(CardLookup::NameOf(cell)));
        QAccessibleInterface* iface = Iface(Cell(cell));
        // A cell, not a button and not a text: Orca then reads its place as well.
        EXPECT_EQ(iface->role(), QAccessible::Cell);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), "пусто");
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), Place(cell));
        EXPECT_TRUE(iface->actionInterface()->actionNames().isEmpty());
        // Pressed anyway, a blank cell neither plays nor drops the chosen task.
        PressByAction(Cell(cell));
    }
    EXPECT_EQ(ChosenTag(), 1);
    EXPECT_EQ(drill->game().errorCount(), 0);
}

TEST_F(BoardAccessibilityTest, CellsUnderTheShownHelpPanelCanBeNeitherSeenNorPressed)
{
    window->helpPanel()->setShown(true);
    // Tasks 4 to 6 lie under the panel; answer 2 is only clipped at its left edge.
    for (PairTag tag : {4, 5, 6}) {
        EXPECT_TRUE(Iface(Task(tag))->state().invisible) << tag;
        PressByAction(Task(tag));
        EXPECT_EQ(ChosenTag(), 0) << tag;
    }
    EXPECT_FALSE(Iface(Answer(2))->state().invisible);
    PressByAction(Task(2));
    PressByAction(Answer(2));
    EXPECT_EQ(drill->game().doneCount(), 1);

    window->helpPanel()->setShown(false);
    EXPECT_FALSE(Iface(Task(4))->state().invisible);
    PressByAction(Task(4));
    EXPECT_EQ(ChosenTag(), 4);
}

TEST_F(BoardAccessibilityTest, SolvedCellsAreNamedSolvedUntilRepeat)
{
    PressByAction(Task(4));
    PressByAction(Answer(4));

    for (const BoardCell& cell : CardSet::Cells()) {
        if (cell.role == CellRole::Blank)
            continue;
        SCOPED_TRACE(std::string(CardLookup::NameOf(cell)));
        const bool solved = cell.tag == 4;
        EXPECT_EQ(Name(Cell(cell)), solved ? kSolved : StartCaption(cell));
        // Still a button: a solved cell can be clicked as before.
        EXPECT_EQ(Iface(Cell(cell))->role(), QAccessible::Button);
    }

    Click(window->scoreColumn()->repeatButton());
    for (const BoardCell& cell : CardSet::Cells()) {
        if (cell.role == CellRole::Blank)
            continue;
        EXPECT_EQ(Name(Cell(cell)), StartCaption(cell)) << CardLookup::NameOf(cell);
    }
}

// The name says "неверно" after the text, so that flat review, which reads names, says it too.
TEST_F(BoardAccessibilityTest, AMissIsNamedWrongWhileTheCellIsRed)
{
    PressByAction(Task(1));
    PressByAction(Answer(2));  // "2,1" is not 3,2 : 0,4
    const BoardCell& answer2 = *CardLookup::AnswerFor(2);
    const BoardCell& answer3 = *CardLookup::AnswerFor(3);
    EXPECT_EQ(Name(Answer(2)), StartCaption(answer2) + " — " + kWrong);
    for (const BoardCell& cell : CardSet::Cells()) {
        EXPECT_EQ(Description(Cell(cell)), Place(cell)) << CardLookup::NameOf(cell);
        if (&cell != &answer2) {
            EXPECT_EQ(Name(Cell(cell)).find(kWrong), std::string::npos) << CardLookup::NameOf(cell);
        }
    }

    // Matched after all, the cell is no longer red and is solved.
    PressByAction(Task(2));
    PressByAction(Answer(2));
    EXPECT_EQ(Name(Answer(2)), kSolved);

    // Repeat turns a red cell back as well.
    PressByAction(Answer(3));
    ASSERT_EQ(Name(Answer(3)), StartCaption(answer3) + " — " + kWrong);
    Click(window->scoreColumn()->repeatButton());
    EXPECT_EQ(Name(Answer(3)), StartCaption(answer3));
}

// Everything the pupil can see of the board and the game, to compare two ways of playing: the
// game's state, and each cell's colour and text as the window draws them.
std::string Snapshot(const MatchingGame& game, MainWindow& window)
{
    std::ostringstream out;
    const BoardCell* chosen = game.chosenTask();
    out << "chosen " << (chosen != nullptr ? CardLookup::NameOf(*chosen) : "none") << ", done "
        << game.doneCount() << ", errors " << game.errorCount() << "\n";
    const QImage image = window.grab().toImage();
    for (const BoardCell& cell : CardSet::Cells()) {
        const BoardCellWidget& w = window.board()->widgetFor(cell);
        // Well away from the text and the focus ring.
        const QPoint inside = w.mapTo(&window, QPoint(w.width() / 2, w.height() - 10));
        out << CardLookup::NameOf(cell) << " " << image.pixelColor(inside).name().toStdString();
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
        Click(Cell(name));
    const std::string byMouse = Snapshot(Game(), *window);

    OpenWindow();
    for (std::string_view name : script.cells)
        PressByAction(Cell(name));
    EXPECT_EQ(Snapshot(Game(), *window), byMouse);
    EXPECT_EQ(drill->game().doneCount(), script.done);
    EXPECT_EQ(drill->game().errorCount(), script.errors);
}

INSTANTIATE_TEST_SUITE_P(Scripts, PressActionTest, ::testing::ValuesIn(kScripts), CaseName());

// Change notices, so that a screen reader can tell the pupil what a press did. Each is for the
// cell or counter that changed, and only for what changed.
struct Notice {
    QAccessible::Event type;
    QObject* object;
    std::string name;  // the object's name when the notice went out
};
std::vector<Notice> notices;

void Record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(event->object());
    notices.push_back({event->type(), event->object(),
                       iface ? iface->text(QAccessible::Name).toStdString() : std::string()});
}

class ChangeNoticeTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        notices.clear();
    }
    std::shared_ptr<AccessibleNotices> Notices() const override
    {
        return std::make_shared<RecordedNotices>(Record);
    }

    static std::set<QObject*> Objects(QAccessible::Event type)
    {
        std::set<QObject*> objects;
        for (const Notice& notice : notices)
            if (notice.type == type)
                objects.insert(notice.object);
        return objects;
    }
    // The names a counter was announced with, in order.
    static std::vector<std::string> Names(QObject* object)
    {
        std::vector<std::string> names;
        for (const Notice& notice : notices)
            if (notice.type == QAccessible::NameChanged && notice.object == object)
                names.push_back(notice.name);
        return names;
    }

};

TEST_F(ChangeNoticeTest, MatchMissAndRepeatAnnounceWhatChanged)
{
    auto* done = Find<CounterPanel>(Layout::kDonePanel.name);
    auto* errors = Find<CounterPanel>(Layout::kErrorPanel.name);

    PressByAction(Task(1));
    PressByAction(Answer(1));
    EXPECT_EQ(Objects(QAccessible::NameChanged),
              (std::set<QObject*>{Task(1), Answer(1), done}));
    EXPECT_EQ(Names(done), std::vector<std::string>{"выполнено: 1"});
    EXPECT_EQ(Names(Task(1)), std::vector<std::string>{kSolved});

    notices.clear();
    PressByAction(Answer(3));
    EXPECT_EQ(Objects(QAccessible::NameChanged), (std::set<QObject*>{Answer(3), errors}));
    EXPECT_EQ(Names(Answer(3)), std::vector<std::string>{StartCaption(*CardLookup::AnswerFor(3)) +
                                                         " — " + kWrong});
    EXPECT_EQ(Names(errors), std::vector<std::string>{"ошибки: 1"});

    // Repeat puts back two texts and one colour that a screen reader knows of, and both counters.
    notices.clear();
    Click(window->scoreColumn()->repeatButton());
    EXPECT_EQ(Objects(QAccessible::NameChanged),
              (std::set<QObject*>{Task(1), Answer(1), Answer(3), done, errors}));
    EXPECT_EQ(Names(done), std::vector<std::string>{"выполнено: 0"});
    EXPECT_EQ(Names(errors), std::vector<std::string>{"ошибки: 0"});
    // Nothing is said while no screen reader is active.
    EXPECT_TRUE(Objects(QAccessible::ObjectShow).empty());
}

}  // namespace
