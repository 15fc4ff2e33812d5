#pragma once

#include "exercise/colour_role.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Binds a task cell to its answer cell: 1 to 6. 0 stands for "no task chosen" and is carried by no
// task or answer cell, so it can never equal an answer's tag.
using PairTag = std::int32_t;

enum class CellRole { Task, Answer, Blank };

// One cell of the 5 x 5 board, as it stands at start. Blank cells have no text control, so their
// label name and caption are empty.
struct BoardCell {
    std::string_view name;       // the cell's control, e.g. "GroupBox58"
    int row;                     // 0 (top) to 4
    int column;                  // 0 (left) to 4
    CellRole role;
    PairTag tag;                 // 1 to 6 for tasks and answers, 0 for blanks
    std::string_view labelName;  // the text control inside the cell, e.g. "Label32"
    std::string_view caption;    // the start text, UTF-8
    int labelLeft;               // the text's left edge inside the cell; it is as wide as it reads
    ColourRole startColour;
};

// The built-in exercise: all 25 cells in creation order. Every run and every restart shows the same
// board, so this is constant data.
namespace CardSet {

inline constexpr int kRows = 5;
inline constexpr int kColumns = 5;
inline constexpr int kPairs = 6;
inline constexpr int kCellCount = kRows * kColumns;

// The text controls all sit at this height inside their cells.
inline constexpr int kLabelTop = 39;
inline constexpr int kLabelHeight = 22;

// Every cell, in creation order.
std::span<const BoardCell, kCellCount> Cells();
// A cell's place in Cells(): for tables kept beside the card set. The cell must be one of its own
// records.
std::size_t IndexOf(const BoardCell& cell);

// The board's places row by row, left to right: the index of a place in tables kept that way.
constexpr std::size_t GridIndex(int row, int column)
{
    return static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column);
}
// The cell at a place, 0 <= row < kRows, 0 <= column < kColumns.
const BoardCell& At(int row, int column);
// Every cell row by row, left to right (the reading order), each at its GridIndex.
std::span<const BoardCell* const, kCellCount> RowByRow();

// The task of a pair: a right answer clears it. nullptr for a tag that no pair carries.
const BoardCell* TaskFor(PairTag tag);

}  // namespace CardSet
