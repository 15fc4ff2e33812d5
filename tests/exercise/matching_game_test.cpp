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

// A click sequence is written as words: "T3" clicks the task with tag 3, "A3" the answer with
// tag 3, "B" a blank cell, "R" presses Repeat.
void Play(MatchingGame& game, const std::vector<std::string>& clicks)
{
    for (const std::string& click : clicks) {
        if (click == "R") {
            game.Restart();
            continue;
        }
        if (click == "B") {  // a blank cell, sent both ways as the window does
            const BoardCell& blank = CardSet::At(2, 2);
            game.SelectTask(blank);
            game.TryAnswer(blank);
            continue;
        }
        const PairTag tag = std::stoi(click.substr(1));
        if (click[0] == 'T')
            game.SelectTask(*CardSet::TaskFor(tag));
        else
            game.TryAnswer(*CardLookup::AnswerFor(tag));
    }
}

// What a pupil sees of the twelve cells, one letter a cell in tag order 1 to 6:
//   tasks:   S start (text, clBtnFace)          M matched (no text, clInactiveCaption)
//   answers: S start (text, clInactiveCaption)  M matched (no text, clBtnFace)
//            R red with its text                E red without text (matched, then missed)
std::string Seen(const FakeBoardView& view, CellRole role)
{
    std::string seen;
    for (PairTag tag = 1; tag <= CardSet::kPairs; ++tag) {
        const BoardCell& cell =
            role == CellRole::Task ? *CardSet::TaskFor(tag) : *CardLookup::AnswerFor(tag);
        const auto& state = view.Cell(cell);
        const bool hasText = state.caption == cell.caption;
        const bool noText = state.caption.empty();
        char letter = '?';
        if (role == CellRole::Task) {
            if (hasText && state.colour == ColourRole::clBtnFace)
                letter = 'S';
            else if (noText && state.colour == ColourRole::clInactiveCaption)
                letter = 'M';
        } else {
            if (hasText && state.colour == ColourRole::clInactiveCaption)
                letter = 'S';
            else if (noText && state.colour == ColourRole::clBtnFace)
                letter = 'M';
            else if (hasText && state.colour == ColourRole::clRed)
                letter = 'R';
            else if (noText && state.colour == ColourRole::clRed)
                letter = 'E';
        }
        seen += letter;
    }
    return seen;
}

// The same letters from what the game holds, its own queries: a cell's caption and colour, and
// whether it is solved and wrong, as the letters above say.
std::string Held(const MatchingGame& game, CellRole role)
{
    std::string held;
    for (PairTag tag = 1; tag <= CardSet::kPairs; ++tag) {
        const BoardCell& cell =
            role == CellRole::Task ? *CardSet::TaskFor(tag) : *CardLookup::AnswerFor(tag);
        const std::string_view caption = game.Caption(cell);
        const ColourRole colour = game.Colour(cell);
        const bool solved = game.IsSolved(cell);
        const bool wrong = game.IsWrong(cell);
        const bool hasText = caption == cell.caption;
        char letter = '?';
        if (role == CellRole::Task) {
            if (hasText && !solved && !wrong && colour == ColourRole::clBtnFace)
                letter = 'S';
            else if (caption.empty() && solved && !wrong &&
                     colour == ColourRole::clInactiveCaption)
                letter = 'M';
        } else {
            if (hasText && !solved && !wrong && colour == ColourRole::clInactiveCaption)
                letter = 'S';
            else if (caption.empty() && solved && !wrong && colour == ColourRole::clBtnFace)
                letter = 'M';
            else if (hasText && !solved && wrong && colour == ColourRole::clRed)
                letter = 'R';
            else if (caption.empty() && solved && wrong && colour == ColourRole::clRed)
                letter = 'E';
        }
        held += letter;
    }
    return held;
}

// The chosen task's cell by its name in the rules' own table; "" while none is chosen.
std::string ChosenName(PairTag selected)
{
    for (const RulesModel::Pair& pair : RulesModel::kPairs)
        if (pair.tag == selected)
            return pair.taskName;
    return "";
}

struct Case {
    const char* name;
    std::vector<std::string> clicks;
    const char* tasks;
    const char* answers;
    const char* done;
    const char* errors;
    PairTag selected;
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

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MatchingGameCase : public ::testing::TestWithParam<Case> {};

TEST_P(MatchingGameCase, ShowsWhatThePupilExpects)
{
    const Case& c = GetParam();
    FakeBoardView view;
    MatchingGame game(view);
    game.Start();
    Play(game, c.clicks);

    EXPECT_EQ(Seen(view, CellRole::Task), c.tasks);
    EXPECT_EQ(Seen(view, CellRole::Answer), c.answers);
    EXPECT_EQ(view.doneText, c.done);
    EXPECT_EQ(view.errorText, c.errors);
    EXPECT_EQ(game.SelectedTag(), c.selected);
    EXPECT_EQ(std::to_string(game.DoneCount()), c.done);
    EXPECT_EQ(std::to_string(game.ErrorCount()), c.errors);

    // What the game holds is what the pupil sees.
    EXPECT_EQ(Held(game, CellRole::Task), c.tasks);
    EXPECT_EQ(Held(game, CellRole::Answer), c.answers);
    EXPECT_EQ(game.ChosenTask() ? std::string(game.ChosenTask()->name) : "", ChosenName(c.selected));

    // Blank cells never change.
    for (const BoardCell& cell : CardSet::Cells()) {
        if (cell.role == CellRole::Blank) {
            EXPECT_EQ(view.Cell(cell), (FakeBoardView::CellState{"", ColourRole::clWhite}))
                << cell.name;
            EXPECT_EQ(game.Caption(cell), "") << cell.name;
            EXPECT_EQ(game.Colour(cell), ColourRole::clWhite) << cell.name;
            EXPECT_FALSE(game.IsSolved(cell)) << cell.name;
            EXPECT_FALSE(game.IsWrong(cell)) << cell.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Clicks, MatchingGameCase, ::testing::ValuesIn(kCases), CaseName());

TEST(MatchingGame, StartShowsZeroCountersAndLeavesTheCellsAlone)
{
    FakeBoardView view;
    MatchingGame game(view);
    game.Start();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"done 0", "errors 0"}));
}

// What the view is asked to show, each call once, in whatever order: within one click the order
// does not show.
std::multiset<std::string> Shown(const FakeBoardView& view)
{
    return {view.calls.begin(), view.calls.end()};
}

// The typical event: a match empties the pair's two texts, swaps their colours and shows the new
// count, once each, and touches nothing else.
TEST(MatchingGame, AMatchShowsItsPairAndTheCountOnly)
{
    FakeBoardView view;
    MatchingGame game(view);
    game.Start();
    view.calls.clear();
    game.SelectTask(*CardLookup::FindByName("GroupBox59"));
    EXPECT_TRUE(view.calls.empty());
    game.TryAnswer(*CardLookup::FindByName("GroupBox77"));
    EXPECT_EQ(Shown(view), (std::multiset<std::string>{
                               "caption GroupBox59 ''",
                               "colour GroupBox59 clInactiveCaption",
                               "caption GroupBox77 ''",
                               "colour GroupBox77 clBtnFace",
                               "done 1",
                           }));
}

// Repeat puts back every task's and answer's text and colour, once each, shows both counters at 0
// and leaves the blank cells alone.
TEST(MatchingGame, RestartPutsBackEveryTextAndColourOnce)
{
    FakeBoardView view;
    MatchingGame game(view);
    game.Start();
    game.SelectTask(*CardSet::TaskFor(2));
    game.TryAnswer(*CardLookup::AnswerFor(2));
    game.TryAnswer(*CardLookup::AnswerFor(5));
    view.calls.clear();
    game.Restart();
    std::multiset<std::string> expected = {"done 0", "errors 0"};
    for (const RulesModel::Pair& pair : RulesModel::kPairs) {
        expected.insert("caption " + std::string(pair.taskName) + " '" + pair.taskCaption + "'");
        expected.insert("colour " + std::string(pair.taskName) + " clBtnFace");
        expected.insert("caption " + std::string(pair.answerName) + " '" + pair.answerCaption +
                        "'");
        expected.insert("colour " + std::string(pair.answerName) + " clInactiveCaption");
    }
    EXPECT_EQ(Shown(view), expected);
}

TEST(MatchingGame, BlankAndWrongRoleCellsChangeNothing)
{
    FakeBoardView view;
    MatchingGame game(view);
    game.Start();
    game.SelectTask(*CardSet::TaskFor(3));
    view.calls.clear();
    for (const BoardCell& cell : CardSet::Cells()) {
        if (cell.role == CellRole::Blank) {
            game.SelectTask(cell);
            game.TryAnswer(cell);
        }
    }
    game.TryAnswer(*CardSet::TaskFor(3));  // a task cell is no answer
    game.SelectTask(*CardLookup::AnswerFor(1));  // nor an answer a task
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(game.SelectedTag(), 3);
}

// Each press reports what it did, with the cell and the counts after it, as the counters show them.
TEST(MatchingGame, EveryPressReportsWhatItDid)
{
    FakeBoardView view;
    MatchingGame game(view);
    game.Start();
    const BoardCell& task2 = *CardSet::TaskFor(2);
    const BoardCell& answer2 = *CardLookup::AnswerFor(2);
    const BoardCell& answer5 = *CardLookup::AnswerFor(5);
    const BoardCell& blank = *CardLookup::FindByName("GroupBox73");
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
    expect(game.TryAnswer(answer5), {PressOutcome::WrongAnswer, &answer5, 0, 1});  // none chosen
    expect(game.SelectTask(task2), {PressOutcome::TaskChosen, &task2, 0, 1});
    expect(game.TryAnswer(answer5), {PressOutcome::WrongAnswer, &answer5, 0, 2});
    expect(game.TryAnswer(answer2), {PressOutcome::RightAnswer, &answer2, 1, 2});
    expect(game.SelectTask(blank), {PressOutcome::NoEffect, &blank, 1, 2});
    expect(game.TryAnswer(blank), {PressOutcome::NoEffect, &blank, 1, 2});
    expect(game.TryAnswer(task2), {PressOutcome::NoEffect, &task2, 1, 2});
    expect(game.SelectTask(answer2), {PressOutcome::NoEffect, &answer2, 1, 2});
    expect(game.Restart(), {PressOutcome::Restarted, nullptr, 0, 0});
    EXPECT_EQ(view.doneText, "0");
    EXPECT_EQ(view.errorText, "0");
}

}  // namespace
