/*
 * Holds the built-in board as one constant table and derives the other views of it. kCells fixes
 * the creation order, kGrid points into it by place, and the two staircases are filtered from
 * kGrid, all at compile time. The task set is made from the staircases at run time, on first use.
 * Cells are handed out as references and pointers into kCells, and indexOf() depends on that.
 */
#include "exercise/card_set.h"

#include <algorithm>
#include <array>

namespace {

constexpr BoardCell task(int row, int column, PairTag tag, std::string_view caption)
{
    return {row, column, CellRole::Task, tag, caption};
}
constexpr BoardCell answer(int row, int column, PairTag tag, std::string_view caption)
{
    return {row, column, CellRole::Answer, tag, caption};
}
constexpr BoardCell blank(int row, int column) { return {row, column, CellRole::Blank, 0, {}}; }

// In creation order: the six tasks, the first eleven blanks, the six answers, the last two blanks.
constexpr std::array<BoardCell, CardSet::kCellCount> kCells{{
    task(0, 0, 1, "3,2 : 0,4"),
    task(1, 0, 4, "0,36 : 0,9"),
    task(2, 0, 6, "0,3248 : 0,016"),
    task(0, 1, 2, "0,084 : 0,04"),
    task(0, 2, 3, "2,4 : 0,12"),
    task(1, 1, 5, "0,012 : 0,6"),
    blank(0, 3),
    blank(1, 2),
    blank(2, 1),
    blank(3, 0),
    blank(2, 2),
    blank(1, 3),
    blank(2, 3),
    blank(3, 1),
    blank(3, 2),
    blank(0, 4),
    blank(4, 0),
    answer(3, 3, 2, "2,1"),
    answer(3, 4, 1, "8"),
    answer(2, 4, 4, "0,4"),
    answer(4, 3, 6, "20,3"),
    answer(4, 2, 3, "20"),
    answer(4, 4, 5, "0,02"),
    blank(1, 4),
    blank(4, 1),
}};

// The cells by place, built once from their rows and columns.
constexpr std::array<const BoardCell*, CardSet::kCellCount> makeGrid()
{
    std::array<const BoardCell*, CardSet::kCellCount> grid{};
    // Each place must occur once in kCells: a repeated one would overwrite a pointer and leave
    // another place null. Row 2, column 3 lands at 2 * 5 + 3 = 13.
    for (const BoardCell& cell : kCells)
        grid[CardSet::gridIndex(cell.row, cell.column)] = &cell;
    return grid;
}
constexpr std::array<const BoardCell*, CardSet::kCellCount> kGrid = makeGrid();

constexpr std::array<const BoardCell*, CardSet::kPairs> makeStaircase(CellRole role)
{
    std::array<const BoardCell*, CardSet::kPairs> cells{};
    std::size_t next = 0;
    // Walking kGrid rather than kCells gives the reading order: the answers come out with tags 4,
    // 2, 1, 3, 6, 5. A role must have exactly kPairs cells; a seventh would write past the array,
    // which fails the build.
    for (const BoardCell* cell : kGrid) {
        if (cell->role == role)
            cells[next++] = cell;
    }
    return cells;
}
constexpr std::array<const BoardCell*, CardSet::kPairs> kTasks = makeStaircase(CellRole::Task);
constexpr std::array<const BoardCell*, CardSet::kPairs> kAnswers = makeStaircase(CellRole::Answer);

TaskSet makeBuiltInTasks()
{
    TaskSet set{};
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        const BoardCell& taskCell = *kTasks[i];
        // Relies on each task's tag being carried by an answer cell: tag 1 joins "3,2 : 0,4" to
        // "8".
        const auto answerCell = std::ranges::find_if(
            kAnswers, [&](const BoardCell* a) { return a->tag == taskCell.tag; });
        set.pairs[i] = {std::string(taskCell.caption), std::string((*answerCell)->caption)};
    }
    for (std::size_t k = 0; k < kAnswers.size(); ++k) {
        const auto taskCell = std::ranges::find_if(
            kTasks, [&](const BoardCell* t) { return t->tag == kAnswers[k]->tag; });
        // Stores the zero-based position of the answer's task. The first answer, "0,4", has tag 4,
        // so it gets 3; the whole order is 3, 1, 0, 2, 5, 4.
        set.answerOrder[k] = static_cast<int>(taskCell - kTasks.begin());
    }
    return set;
}

}  // namespace

namespace CardSet {

std::span<const BoardCell, kCellCount> cells() { return kCells; }

std::size_t indexOf(const BoardCell& cell)
{
    // Subtracts addresses, so the argument has to be a record of kCells itself; a copy with equal
    // values has no valid index.
    return static_cast<std::size_t>(&cell - kCells.data());
}

const BoardCell& at(int row, int column) { return *kGrid[gridIndex(row, column)]; }

std::span<const BoardCell* const, kCellCount> rowByRow() { return kGrid; }

std::span<const BoardCell* const, kPairs> inReadingOrder(CellRole role)
{
    return role == CellRole::Task ? std::span<const BoardCell* const, kPairs>(kTasks)
                                  : std::span<const BoardCell* const, kPairs>(kAnswers);
}

const TaskSet& builtInTasks()
{
    // Built at the first call and kept, so later calls return the same object.
    static const TaskSet tasks = makeBuiltInTasks();
    return tasks;
}

}  // namespace CardSet
