// The order in which the switch's scan visits what can be pressed, for boards drawn as grids:
//
//   .    blank          T2 / A2   task / answer of pair 2, still holding its text
//   t2 / a2   the same, solved (no text)     a trailing # : covered by the shown help panel
//
// and the targets named as their cells are, R "Повторить", ? "?", C "закрыть". "выход" is never
// one: a single press must not end the lesson.
#include "case_name.h"
#include "play/scan_order.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Board {
    ScanBoard scan;
    std::vector<std::vector<std::string>> tokens;  // row by row
};

Board parse(const std::vector<std::string>& rows, PairTag chosen, bool helpShown)
{
    Board board;
    board.scan.chosenTask = chosen;
    board.scan.helpShown = helpShown;
    for (int row = 0; row < CardSet::kRows; ++row) {
        std::istringstream in(rows.at(static_cast<std::size_t>(row)));
        std::vector<std::string> line;
        for (int column = 0; column < CardSet::kColumns; ++column) {
            std::string token;
            in >> token;
            ScanBoard::Cell& cell = board.scan.at(row, column);
            cell.covered = token.ends_with('#');
            if (cell.covered)
                token.pop_back();
            line.push_back(token);
            if (token == ".")
                continue;
            cell.role = (token[0] == 'T' || token[0] == 't') ? CellRole::Task : CellRole::Answer;
            cell.hasText = token[0] == 'T' || token[0] == 'A';
            cell.tag = token[1] - '0';
        }
        board.tokens.push_back(line);
    }
    return board;
}

std::string nameOf(const Board& board, const ScanTarget& target)
{
    switch (target.kind) {
    case ScanTarget::Kind::Cell:
        return board.tokens[static_cast<std::size_t>(target.row)]
                           [static_cast<std::size_t>(target.column)];
    case ScanTarget::Kind::Repeat: return "R";
    case ScanTarget::Kind::Help: return "?";
    case ScanTarget::Kind::Close: return "C";
    }
    return "";
}

// One round of the order as the scan walks it: from the first target on to the last, which is
// followed by the first again.
std::string round(const Board& board, const ScanOrder& order)
{
    std::string names;
    ScanTarget target = order.first();
    for (int step = 0; step <= CardSet::kCellCount + 3; ++step) {
        names += (names.empty() ? "" : " ") + nameOf(board, target);
        if (order.isLast(target)) {
            if (!(order.after(target) == order.first()))
                names += " (then not the first again)";
            return names;
        }
        target = order.after(target);
    }
    return names + " ... (no last target)";
}

// The board at start, as the drill lays it out: tasks in a staircase at the upper left, their
// answers in one at the lower right.
const std::vector<std::string> kStart = {
    "T1 T2 T3 .  . ",
    "T4 T5 .  .  . ",
    "T6 .  .  .  A4",
    ".  .  .  A2 A1",
    ".  .  A3 A6 A5",
};

struct OrderCase {
    std::string name;
    std::vector<std::string> rows;
    PairTag chosen;
    bool helpShown;
    std::string order;
};

class ScanOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ScanOrderTest, VisitsInThisOrder)
{
    const OrderCase& c = GetParam();
    const Board board = parse(c.rows, c.chosen, c.helpShown);
    const ScanOrder order(board.scan);
    EXPECT_EQ(round(board, order), c.order);
}

// Once every pair is solved.
const std::vector<std::string> kWon = {
    "t1 t2 t3 .  . ",
    "t4 t5 .  .  . ",
    "t6 .  .  .  a4",
    ".  .  .  a2 a1",
    ".  .  a3 a6 a5",
};

INSTANTIATE_TEST_SUITE_P(
    Boards, ScanOrderTest,
    ::testing::Values(
        OrderCase{"start: the tasks row by row, then help; no answer, no Repeat", kStart, 0, false,
                  "T1 T2 T3 T4 T5 T6 ?"},
        OrderCase{"a task chosen: its candidate answers first, then the other tasks", kStart, 5,
                  false, "A4 A2 A1 A3 A6 A5 T1 T2 T3 T4 T6 ?"},
        OrderCase{"solved pairs and wrong answers: only cells with a text",
                  {"t1 T2 T3 .  . ",
                   "T4 t5 .  .  . ",
                   "T6 .  .  .  A4",
                   ".  .  .  A2 a1",
                   ".  .  A3 A6 a5"},
                  2, false, "A4 A2 A3 A6 T3 T4 T6 ?"},
        OrderCase{"the last pair left, its task chosen: its answer, then help",
                  {"t1 t2 t3 .  . ",
                   "t4 t5 .  .  . ",
                   "T6 .  .  .  a4",
                   ".  .  .  a2 a1",
                   ".  .  a3 A6 a5"},
                  6, false, "A6 ?"},
        OrderCase{"help shown: close first, the tasks not covered, no help button",
                  {"T1  T2  T3  .   . ",
                   "T4# T5# .#  .#  . ",
                   "T6# .#  .#  .#  A4",
                   ".#  .#  .#  A2  A1",
                   ".   .   A3  A6  A5"},
                  0, true, "C T1 T2 T3"},
        OrderCase{"help shown over the chosen task: close, then its candidates",
                  {"T1  T2  T3  .   . ",
                   "T4# T5# .#  .#  . ",
                   "T6# .#  .#  .#  A4",
                   ".#  .#  .#  A2# A1",
                   ".   .   A3  A6  A5"},
                  4, true, "C A4 A1 A3 A6 A5 T1 T2 T3"},
        OrderCase{"help shown over the one task left: close alone, and no Repeat",
                  {"t1  t2  t3  .   . ",
                   "T4# t5# .#  .#  . ",
                   "t6# .#  .#  .#  A4",
                   ".#  .#  .#  a2# a1",
                   ".   .   a3  a6  a5"},
                  0, true, "C"},
        OrderCase{"all solved: Repeat first, then help", kWon, 0, false, "R ?"},
        OrderCase{"all solved, help shown: close, then Repeat", kWon, 0, true, "C R"}),
    CaseName());

struct AfterCase {
    std::string name;
    ScanTarget current;
    std::string next;
};

class ScanAfterTest : public ::testing::TestWithParam<AfterCase> {};

TEST_P(ScanAfterTest, GoesOnFromTheCurrentTarget)
{
    const Board board = parse(kStart, 0, false);
    const ScanOrder order(board.scan);
    EXPECT_EQ(nameOf(board, order.first()), "T1");
    EXPECT_EQ(nameOf(board, order.after(GetParam().current)), GetParam().next);
    // A round ends on "?", the last target.
    EXPECT_EQ(order.isLast(GetParam().current),
              GetParam().current == ScanTarget::button(ScanTarget::Kind::Help));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ScanAfterTest,
    ::testing::Values(
        AfterCase{"from the first task to the next", ScanTarget::cellAt(0, 0), "T2"},
        AfterCase{"from the last task to help", ScanTarget::cellAt(2, 0), "?"},
        AfterCase{"from help, the last, round to the first task",
                  ScanTarget::button(ScanTarget::Kind::Help), "T1"},
        AfterCase{"from an answer (none is in the order before a task is chosen) to the first",
                  ScanTarget::cellAt(4, 4), "T1"},
        AfterCase{"from Repeat (not in the order mid-game) to the first",
                  ScanTarget::button(ScanTarget::Kind::Repeat), "T1"},
        AfterCase{"from a blank cell (not in the order) to the first",
                  ScanTarget::cellAt(0, 4), "T1"},
        AfterCase{"from close, gone with the help, to the first",
                  ScanTarget::button(ScanTarget::Kind::Close), "T1"}),
    CaseName());

}  // namespace
