#include "card_lookup.h"
#include "case_name.h"
#include "exercise/matching_game.h"
#include "fake_board_view.h"
#include "rules_model.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A game on the tests' view, which learns the screen from the game's notices alone.
struct Played {
    explicit Played(MatchingGame::TaskDeal deal = {}) : game(view, std::move(deal))
    {
        view.attach(game);
    }
    FakeBoardView view;
    MatchingGame game;
};

// A set other than the built-in one, its answers in another order, for the rules to hold with
// whatever exercise is dealt.
const TaskSet& otherSet()
{
    static const TaskSet set{
        {{{"8,4 : 4", "2,1"},
          {"0,75 : 0,5", "1,5"},
          {"1,44 : 1,2", "1,2"},
          {"0,18 : 0,06", "3"},
          {"6,3 : 0,7", "9"},
          {"0,096 : 0,24", "0,4"}}},
        {5, 3, 1, 0, 2, 4},
    };
    return set;
}

// The cells of pair `tag` (1 to 6) of a set, found from the set itself: the task in the tag's
// place of the tasks' staircase, the answer where the set puts that pair's answer.
const BoardCell& taskOf(PairTag tag)
{
    return *CardSet::inReadingOrder(CellRole::Task)[static_cast<std::size_t>(tag - 1)];
}
const BoardCell& answerOf(const TaskSet& set, PairTag tag)
{
    const auto answers = CardSet::inReadingOrder(CellRole::Answer);
    for (std::size_t k = 0; k < answers.size(); ++k) {
        if (set.answerOrder[k] == tag - 1)
            return *answers[k];
    }
    return *answers[0];
}

// A click sequence is written as words: "T3" presses the task of pair 3, "A3" the answer of pair
// 3, "B" a blank cell, "R" presses Repeat.
void play(MatchingGame& game, const TaskSet& set, const std::vector<std::string>& clicks)
{
    for (const std::string& click : clicks) {
        if (click == "R") {
            game.restart();
        } else if (click == "B") {
            game.press(CardSet::at(2, 2));
        } else {
            const PairTag tag = std::stoi(click.substr(1));
            game.press(click[0] == 'T' ? taskOf(tag) : answerOf(set, tag));
        }
    }
}

// What a pupil sees of the twelve cells, one letter a cell in pair order 1 to 6:
//   tasks:   S start (text, task face)          M matched (no text, answer face)
//   answers: S start (text, answer face)        M matched (no text, task face)
//            R red with its text                E red without text (matched, then missed)
// From what the view shows when the letters are read from it, from the game's facts otherwise.
template <typename Shown>
std::string letters(const TaskSet& set, CellRole role, Shown shown)
{
    std::string letters;
    for (PairTag tag = 1; tag <= CardSet::kPairs; ++tag) {
        const TaskPair& pair = set.pairs[static_cast<std::size_t>(tag - 1)];
        const bool task = role == CellRole::Task;
        const auto [caption, colour, solved, wrong] = shown(task ? taskOf(tag) : answerOf(set, tag));
        const bool hasText = caption == (task ? pair.task : pair.answer) && !solved;
        const bool noText = caption.empty() && solved;
        char letter = '?';
        if (task) {
            if (hasText && !wrong && colour == ColourRole::TaskFace)
                letter = 'S';
            else if (noText && !wrong && colour == ColourRole::AnswerFace)
                letter = 'M';
        } else if (!wrong) {
            if (hasText && colour == ColourRole::AnswerFace)
                letter = 'S';
            else if (noText && colour == ColourRole::TaskFace)
                letter = 'M';
        } else if (colour == ColourRole::Wrong) {
            letter = hasText ? 'R' : noText ? 'E' : '?';
        }
        letters += letter;
    }
    return letters;
}

struct Look {
    std::string caption;
    ColourRole colour;
    bool solved;
    bool wrong;
};

// As the view shows it: solved where the text has gone, wrong where red.
std::string seen(const FakeBoardView& view, const TaskSet& set, CellRole role)
{
    return letters(set, role, [&view](const BoardCell& cell) {
        const FakeBoardView::CellState& state = view.cell(cell);
        return Look{state.caption, state.colour, state.caption.empty(),
                    state.colour == ColourRole::Wrong};
    });
}

// As the game holds it: its facts and what it gives each cell to show.
std::string held(const MatchingGame& game, const TaskSet& set, CellRole role)
{
    return letters(set, role, [&game](const BoardCell& cell) {
        return Look{std::string(game.caption(cell)), game.colour(cell), game.isSolved(cell),
                    game.isWrong(cell)};
    });
}

struct Case {
    const char* name;
    std::vector<std::string> clicks;
    const char* tasks;
    const char* answers;
    const char* done;
    const char* errors;
    PairTag chosen;  // the pair of the task chosen last; 0 for none
};

const Case kCases[] = {
    {"fresh board", {}, "SSSSSS", "SSSSSS", "0", "0", 0},
    {"typical event: task 4 then its answer", {"T4", "A4"}, "SSSMSS", "SSSMSS", "1", "0", 4},
    {"typical event, wrong answer instead", {"T4", "A1"}, "SSSSSS", "RSSSSS", "0", "1", 4},
    {"choosing a task shows nothing", {"T2"}, "SSSSSS", "SSSSSS", "0", "0", 2},
    {"answer right after start is a miss", {"A3"}, "SSSSSS", "SSRSSS", "0", "1", 0},
    {"pair 1 matched", {"T1", "A1"}, "MSSSSS", "MSSSSS", "1", "0", 1},
    {"emptied answer counts again for the same task", {"T1", "A1", "A1"}, "MSSSSS", "MSSSSS", "2",
     "0", 1},
    {"matched task chosen again matches again", {"T1", "A1", "T2", "T1", "A1"}, "MSSSSS",
     "MSSSSS", "2", "0", 1},
    {"red answer turns to its matched colour", {"T1", "A2", "T2", "A2"}, "SMSSSS", "SMSSSS", "1",
     "1", 2},
    {"red stays red while other pairs are played",
     {"T1", "A2", "A3", "T5", "A5", "A2", "T3"}, "SSSSMS", "SRRSMS", "1", "3", 3},
    {"only the last chosen task counts", {"T1", "T3", "A1"}, "SSSSSS", "RSSSSS", "0", "1", 3},
    {"miss on a matched answer leaves it empty and red", {"T6", "A6", "T1", "A6"}, "SSSSSM",
     "SSSSSE", "1", "1", 1},
    {"matched-then-red answer matches again", {"T6", "A6", "T1", "A6", "T6", "A6"}, "SSSSSM",
     "SSSSSM", "2", "1", 6},
    {"all six pairs: the staircases swap colours",
     {"T1", "A1", "T2", "A2", "T3", "A3", "T4", "A4", "T5", "A5", "T6", "A6"}, "MMMMMM", "MMMMMM",
     "6", "0", 6},
    {"restart mid-run restores all and forgets the choice",
     {"T1", "A1", "T2", "A3", "T4", "R"}, "SSSSSS", "SSSSSS", "0", "0", 0},
    {"after restart the next answer is a miss", {"T4", "R", "A4"}, "SSSSSS", "SSSRSS",
     "0", "1", 0},
    {"done counter past 9",
     {"T2", "A2", "A2", "A2", "A2", "A2", "A2", "A2", "A2", "A2", "A2", "A2", "A2"}, "SMSSSS",
     "SMSSSS", "12", "0", 2},
    {"a miss on a red answer leaves it red", {"T2", "A5", "A5"}, "SSSSSS", "SSSSRS", "0", "2", 2},
    {"restart clears a matched-then-red answer", {"T3", "A3", "A3", "T1", "A3", "R"}, "SSSSSS",
     "SSSSSS", "0", "0", 0},
    {"a blank click keeps the choice", {"T5", "B", "A5"}, "SSSSMS", "SSSSMS", "1", "0", 5},
    {"error counter past 9",
     {"A1", "A2", "A3", "A4", "A5", "A6", "A1", "A2", "A3", "A4", "A5", "A6"}, "SSSSSS",
     "RRRRRR", "0", "12", 0},
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Case; without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void expectShows(const Case& c, const TaskSet& set, MatchingGame::TaskDeal deal)
{
    Played played(std::move(deal));
    MatchingGame& game = played.game;
    play(game, set, c.clicks);

    EXPECT_EQ(seen(played.view, set, CellRole::Task), c.tasks);
    EXPECT_EQ(seen(played.view, set, CellRole::Answer), c.answers);
    EXPECT_EQ(played.view.doneText, c.done);
    EXPECT_EQ(played.view.errorText, c.errors);
    EXPECT_EQ(played.view.strayCalls, 0);
    // What the game holds is what the pupil sees.
    EXPECT_EQ(held(game, set, CellRole::Task), c.tasks);
    EXPECT_EQ(held(game, set, CellRole::Answer), c.answers);
    EXPECT_EQ(std::to_string(game.doneCount()), c.done);
    EXPECT_EQ(std::to_string(game.errorCount()), c.errors);
    EXPECT_EQ(game.chosenTask(), c.chosen == 0 ? nullptr : &taskOf(c.chosen));

    // Blank cells never change.
    for (const BoardCell& cell : CardSet::cells()) {
        if (cell.role == CellRole::Blank) {
            const std::string_view name = CardLookup::nameOf(cell);
            EXPECT_EQ(played.view.cell(cell), (FakeBoardView::CellState{"", ColourRole::Background}))
                << name;
            EXPECT_EQ(game.caption(cell), "") << name;
            EXPECT_EQ(game.colour(cell), ColourRole::Background) << name;
            EXPECT_FALSE(game.isSolved(cell)) << name;
            EXPECT_FALSE(game.isWrong(cell)) << name;
            EXPECT_EQ(game.tagOf(cell), 0) << name;
        }
    }
}

class MatchingGameCase : public ::testing::TestWithParam<Case> {};

TEST_P(MatchingGameCase, ShowsWhatThePupilExpects)
{
    expectShows(GetParam(), CardSet::builtInTasks(), {});
}

// The same rules with another exercise dealt, at start and after every "Повторить".
TEST_P(MatchingGameCase, ShowsWhatThePupilExpectsWithAnotherSet)
{
    expectShows(GetParam(), otherSet(), [] { return otherSet(); });
}

INSTANTIATE_TEST_SUITE_P(Clicks, MatchingGameCase, ::testing::ValuesIn(kCases), CaseName());

// The pairs of the built-in exercise are the board's description's, in its places.
TEST(MatchingGame, DealsTheBuiltInExerciseUnlessGivenAnother)
{
    Played played;
    for (const RulesModel::Pair& pair : RulesModel::kPairs) {
        const BoardCell& task = *CardLookup::findByName(pair.taskName);
        const BoardCell& answer = *CardLookup::findByName(pair.answerName);
        EXPECT_EQ(played.game.caption(task), pair.taskCaption) << pair.taskName;
        EXPECT_EQ(played.game.caption(answer), pair.answerCaption) << pair.answerName;
        EXPECT_EQ(played.game.tagOf(task), pair.tag) << pair.taskName;
        EXPECT_EQ(played.game.tagOf(answer), pair.tag) << pair.answerName;
    }
}

// Each exercise dealt in turn: the first at start, the next at each "Повторить"; the answers stand
// where the set puts them, and every cell whose text changes is told.
TEST(MatchingGame, DealsTheNextExerciseAtEachRestart)
{
    std::vector<TaskSet> sets{CardSet::builtInTasks(), otherSet()};
    std::size_t dealt = 0;
    Played played([&] { return sets[dealt++ % sets.size()]; });
    EXPECT_EQ(dealt, 1U);
    EXPECT_EQ(played.game.tasks(), CardSet::builtInTasks());
    played.game.restart();
    EXPECT_EQ(dealt, 2U);
    EXPECT_EQ(played.game.tasks(), otherSet());
    const auto answers = CardSet::inReadingOrder(CellRole::Answer);
    for (std::size_t k = 0; k < answers.size(); ++k) {
        const TaskPair& pair = otherSet().pairs[static_cast<std::size_t>(otherSet().answerOrder[k])];
        EXPECT_EQ(played.game.caption(*answers[k]), pair.answer);
        EXPECT_EQ(played.view.cell(*answers[k]).caption, pair.answer);
    }
    for (PairTag tag = 1; tag <= CardSet::kPairs; ++tag)
        EXPECT_EQ(played.view.cell(taskOf(tag)).caption,
                  otherSet().pairs[static_cast<std::size_t>(tag - 1)].task);
}

// What the view is told, each notice once, in whatever order: within one press the order does not
// show.
std::multiset<std::string> told(const FakeBoardView& view)
{
    return {view.calls.begin(), view.calls.end()};
}

// The typical event: a match tells the pair's two cells and the count, and nothing else; a second
// press of the emptied answer counts again and changes no cell.
TEST(MatchingGame, AMatchTellsItsPairAndTheCountOnly)
{
    Played played;
    played.game.press(*CardLookup::findByName("GroupBox59"));
    EXPECT_TRUE(played.view.calls.empty());
    played.game.press(*CardLookup::findByName("GroupBox77"));
    EXPECT_EQ(told(played.view),
              (std::multiset<std::string>{"cell GroupBox59", "cell GroupBox77", "done"}));
    played.view.calls.clear();
    played.game.press(*CardLookup::findByName("GroupBox77"));
    EXPECT_EQ(played.view.calls, (std::vector<std::string>{"done"}));
}

// A miss tells the answer and the count; a miss on an answer already red tells only the count.
TEST(MatchingGame, AMissTellsTheAnswerOnceItTurnsRed)
{
    Played played;
    played.game.press(*CardLookup::answerFor(3));
    EXPECT_EQ(told(played.view), (std::multiset<std::string>{"cell GroupBox79", "errors"}));
    played.view.calls.clear();
    played.game.press(*CardLookup::answerFor(3));
    EXPECT_EQ(played.view.calls, (std::vector<std::string>{"errors"}));
}

// Repeat tells each cell that it changes back, once, both counts, and no other cell.
TEST(MatchingGame, RestartTellsEachCellItChangesOnce)
{
    Played played;
    played.game.press(*CardLookup::taskFor(2));
    played.game.press(*CardLookup::answerFor(2));
    played.game.press(*CardLookup::answerFor(5));
    played.view.calls.clear();
    played.game.restart();
    EXPECT_EQ(told(played.view), (std::multiset<std::string>{"cell GroupBox61", "cell GroupBox75",
                                                             "cell GroupBox80", "done",
                                                             "errors"}));
    // A fresh board: nothing to tell.
    played.view.calls.clear();
    played.game.restart();
    EXPECT_TRUE(played.view.calls.empty());
}

TEST(MatchingGame, BlankCellsChangeNothing)
{
    Played played;
    played.game.press(*CardLookup::taskFor(3));
    for (const BoardCell& cell : CardSet::cells()) {
        if (cell.role == CellRole::Blank)
            played.game.press(cell);
    }
    EXPECT_TRUE(played.view.calls.empty());
    EXPECT_EQ(played.game.chosenTask(), CardLookup::taskFor(3));
}

// Each press reports what it did, with the cell and the counts after it.
TEST(MatchingGame, EveryPressReportsWhatItDid)
{
    Played played;
    MatchingGame& game = played.game;
    const BoardCell& task2 = *CardLookup::taskFor(2);
    const BoardCell& answer2 = *CardLookup::answerFor(2);
    const BoardCell& answer5 = *CardLookup::answerFor(5);
    const BoardCell& blank = *CardLookup::findByName("GroupBox73");
    struct Expected {
        PressOutcome outcome;
        const BoardCell* cell;
        std::int32_t done;
        std::int32_t errors;
    };
    const auto expect = [](const PressReport& report, const Expected& e) {
        EXPECT_EQ(report.outcome, e.outcome);
        EXPECT_EQ(report.cell, e.cell);
        EXPECT_EQ(report.doneCount, e.done);
        EXPECT_EQ(report.errorCount, e.errors);
    };
    expect(game.press(answer5), {PressOutcome::WrongAnswer, &answer5, 0, 1});  // none chosen
    expect(game.press(task2), {PressOutcome::TaskChosen, &task2, 0, 1});
    expect(game.press(answer5), {PressOutcome::WrongAnswer, &answer5, 0, 2});
    expect(game.press(answer2), {PressOutcome::RightAnswer, &answer2, 1, 2});
    expect(game.press(blank), {PressOutcome::NoEffect, &blank, 1, 2});
    expect(game.restart(), {PressOutcome::Restarted, nullptr, 0, 0});
    EXPECT_EQ(played.view.doneText, "0");
    EXPECT_EQ(played.view.errorText, "0");
}

}  // namespace
