#include "exercise/card_set.h"

#include <algorithm>

namespace {

constexpr BoardCell Task(std::string_view name, int row, int column, PairTag tag,
                         std::string_view label, std::string_view caption, int left)
{
    return {name, row, column, CellRole::Task, tag, label, caption, left, ColourRole::clBtnFace};
}

constexpr BoardCell Answer(std::string_view name, int row, int column, PairTag tag,
                           std::string_view label, std::string_view caption, int left)
{
    return {name, row, column, CellRole::Answer, tag, label, caption, left,
            ColourRole::clInactiveCaption};
}

constexpr BoardCell Blank(std::string_view name, int row, int column)
{
    return {name, row, column, CellRole::Blank, 0, {}, {}, 0, ColourRole::clWhite};
}

// Tasks in the staircase at the upper left, answers in the mirrored staircase at the lower right,
// blanks between. The order is the creation order of the cells.
constexpr std::array<BoardCell, CardSet::kCellCount> kCells{{
    Task("GroupBox58", 0, 0, 1, "Label32", "3,2 : 0,4", 45),
    Task("GroupBox59", 1, 0, 4, "Label33", "0,36 : 0,9", 40),
    Task("GroupBox60", 2, 0, 6, "Label34", "0,3248 : 0,016", 17),
    Task("GroupBox61", 0, 1, 2, "Label35", "0,084 : 0,04", 25),
    Task("GroupBox62", 0, 2, 3, "Label36", "2,4 : 0,12", 40),
    Task("GroupBox63", 1, 1, 5, "Label37", "0,012 : 0,6", 34),
    Blank("GroupBox64", 0, 3),
    Blank("GroupBox65", 1, 2),
    Blank("GroupBox66", 2, 1),
    Blank("GroupBox67", 3, 0),
    Blank("GroupBox68", 2, 2),
    Blank("GroupBox69", 1, 3),
    Blank("GroupBox70", 2, 3),
    Blank("GroupBox71", 3, 1),
    Blank("GroupBox72", 3, 2),
    Blank("GroupBox73", 0, 4),
    Blank("GroupBox74", 4, 0),
    Answer("GroupBox75", 3, 3, 2, "Label38", "2,1", 65),
    Answer("GroupBox76", 3, 4, 1, "Label39", "8", 75),
    Answer("GroupBox77", 2, 4, 4, "Label40", "0,4", 60),
    Answer("GroupBox78", 4, 3, 6, "Label41", "20,3", 60),
    Answer("GroupBox79", 4, 2, 3, "Label42", "20", 70),
    Answer("GroupBox80", 4, 4, 5, "Label43", "0,02", 60),
    Blank("GroupBox81", 1, 4),
    Blank("GroupBox82", 4, 1),
}};

template <typename Pred>
const BoardCell* FindIf(Pred pred)
{
    const auto it = std::find_if(kCells.begin(), kCells.end(), pred);
    return it == kCells.end() ? nullptr : &*it;
}

const BoardCell* FindPartner(CellRole role, PairTag tag)
{
    if (tag < 1 || tag > CardSet::kPairs)
        return nullptr;
    return FindIf([&](const BoardCell& c) { return c.role == role && c.tag == tag; });
}

// The cells by place, built once from their rows and columns.
constexpr std::array<const BoardCell*, CardSet::kCellCount> MakeGrid()
{
    std::array<const BoardCell*, CardSet::kCellCount> grid{};
    for (const BoardCell& cell : kCells)
        grid[CardSet::GridIndex(cell.row, cell.column)] = &cell;
    return grid;
}
constexpr std::array<const BoardCell*, CardSet::kCellCount> kGrid = MakeGrid();

}  // namespace

namespace CardSet {

std::span<const BoardCell, kCellCount> Cells() { return kCells; }

std::size_t IndexOf(const BoardCell& cell)
{
    return static_cast<std::size_t>(&cell - kCells.data());
}

const BoardCell& At(int row, int column) { return *kGrid[GridIndex(row, column)]; }

std::span<const BoardCell* const, kCellCount> RowByRow() { return kGrid; }

const BoardCell* TaskFor(PairTag tag) { return FindPartner(CellRole::Task, tag); }

}  // namespace CardSet
