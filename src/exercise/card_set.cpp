#include "exercise/card_set.h"

#include <algorithm>
#include <array>

namespace {

constexpr BoardCell Task(int row, int column, PairTag tag, std::string_view caption)
{
    return {row, column, CellRole::Task, tag, caption};
}
constexpr BoardCell Answer(int row, int column, PairTag tag, std::string_view caption)
{
    return {row, column, CellRole::Answer, tag, caption};
}
constexpr BoardCell Blank(int row, int column) { return {row, column, CellRole::Blank, 0, {}}; }

// In creation order: the six tasks, the first eleven blanks, the six answers, the last two blanks.
constexpr std::array<BoardCell, CardSet::kCellCount> kCells{{
    Task(0, 0, 1, "3,2 : 0,4"),
    Task(1, 0, 4, "0,36 : 0,9"),
    Task(2, 0, 6, "0,3248 : 0,016"),
    Task(0, 1, 2, "0,084 : 0,04"),
    Task(0, 2, 3, "2,4 : 0,12"),
    Task(1, 1, 5, "0,012 : 0,6"),
    Blank(0, 3),
    Blank(1, 2),
    Blank(2, 1),
    Blank(3, 0),
    Blank(2, 2),
    Blank(1, 3),
    Blank(2, 3),
    Blank(3, 1),
    Blank(3, 2),
    Blank(0, 4),
    Blank(4, 0),
    Answer(3, 3, 2, "2,1"),
    Answer(3, 4, 1, "8"),
    Answer(2, 4, 4, "0,4"),
    Answer(4, 3, 6, "20,3"),
    Answer(4, 2, 3, "20"),
    Answer(4, 4, 5, "0,02"),
    Blank(1, 4),
    Blank(4, 1),
}};

// The cells by place, built once from their rows and columns.
constexpr std::array<const BoardCell*, CardSet::kCellCount> MakeGrid()
{
    std::array<const BoardCell*, CardSet::kCellCount> grid{};
    for (const BoardCell& cell : kCells)
        grid[CardSet::GridIndex(cell.row, cell.column)] = &cell;
    return grid;
}
constexpr std::array<const BoardCell*, CardSet::kCellCount> kGrid = MakeGrid();

constexpr std::array<const BoardCell*, CardSet::kPairs> MakeStaircase(CellRole role)
{
    std::array<const BoardCell*, CardSet::kPairs> cells{};
    std::size_t next = 0;
    for (const BoardCell* cell : kGrid) {
        if (cell->role == role)
            cells[next++] = cell;
    }
    return cells;
}
constexpr std::array<const BoardCell*, CardSet::kPairs> kTasks = MakeStaircase(CellRole::Task);
constexpr std::array<const BoardCell*, CardSet::kPairs> kAnswers = MakeStaircase(CellRole::Answer);

TaskSet MakeBuiltInTasks()
{
    TaskSet set{};
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        const BoardCell& task = *kTasks[i];
        const auto answer = std::ranges::find_if(
            kAnswers, [&](const BoardCell* a) { return a->tag == task.tag; });
        set.pairs[i] = {std::string(task.caption), std::string((*answer)->caption)};
    }
    for (std::size_t k = 0; k < kAnswers.size(); ++k) {
        const auto task = std::ranges::find_if(
            kTasks, [&](const BoardCell* t) { return t->tag == kAnswers[k]->tag; });
        set.answerOrder[k] = static_cast<int>(task - kTasks.begin());
    }
    return set;
}

}  // namespace

namespace CardSet {

std::span<const BoardCell, kCellCount> Cells() { return kCells; }

std::size_t IndexOf(const BoardCell& cell)
{
    return static_cast<std::size_t>(&cell - kCells.data());
}

const BoardCell& At(int row, int column) { return *kGrid[GridIndex(row, column)]; }

std::span<const BoardCell* const, kCellCount> RowByRow() { return kGrid; }

std::span<const BoardCell* const, kPairs> InReadingOrder(CellRole role)
{
    return role == CellRole::Task ? std::span<const BoardCell* const, kPairs>(kTasks)
                                  : std::span<const BoardCell* const, kPairs>(kAnswers);
}

const TaskSet& BuiltInTasks()
{
    static const TaskSet tasks = MakeBuiltInTasks();
    return tasks;
}

}  // namespace CardSet
