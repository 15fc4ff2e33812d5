#pragma once

#include "exercise/task_set.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Binds a task cell to its answer cell: 1 to 6. 0 stands for "no task chosen" and is carried by no
// task or answer cell, so it can never equal an answer's tag.
using PairTag = std::int32_t;

enum class CellRole { Task, Answer, Blank };

// One cell of the 5 x 5 board of the built-in exercise. A blank cell has no tag and no caption.
struct BoardCell {
    int row;                   // 0 (top) to 4
    int column;                // 0 (left) to 4
    CellRole role;
    PairTag tag;               // 1 to 6 for tasks and answers, 0 for blanks
    std::string_view caption;  // the text at start, UTF-8
};

// The built-in exercise: all 25 cells in the order the window creates them. The tasks fill a
// staircase at the upper left, the answers the mirrored one at the lower right, blanks between.
namespace CardSet {

inline constexpr int kRows = 5;
inline constexpr int kColumns = 5;
inline constexpr int kPairs = TaskSet::kPairs;
inline constexpr int kCellCount = kRows * kColumns;

// Every cell, in creation order.
std::span<const BoardCell, kCellCount> cells();
// A cell's place in cells(): for tables kept beside the card set. The cell must be one of its own
// records.
std::size_t indexOf(const BoardCell& cell);

// The board's places row by row, left to right: the index of a place in tables kept that way.
constexpr std::size_t gridIndex(int row, int column)
{
    return static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column);
}
// The cell at a place, 0 <= row < kRows, 0 <= column < kColumns.
const BoardCell& at(int row, int column);
// Every cell row by row, left to right (the reading order), each at its gridIndex.
std::span<const BoardCell* const, kCellCount> rowByRow();
// The cells of a role in reading order: the staircase of the tasks or of the answers.
std::span<const BoardCell* const, kPairs> inReadingOrder(CellRole role);

// The built-in exercise as a task set: its six pairs in the reading order of their tasks, and
// where their answers stand.
const TaskSet& builtInTasks();

}  // namespace CardSet
