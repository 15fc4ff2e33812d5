#pragma once

#include "exercise/card_set.h"
#include "exercise/colour_role.h"
#include "layout/window_layout.h"

#include <algorithm>
#include <string_view>

// The tests' ways of naming a cell of the built-in exercise: by its control's name or its text
// control's name (the layout's), or as the task or answer of a pair. nullptr where nothing matches.
namespace CardLookup {

template <typename Predicate>
const BoardCell* findIf(Predicate predicate)
{
    const auto cells = CardSet::cells();
    const auto it = std::ranges::find_if(cells, predicate);
    return it == cells.end() ? nullptr : &*it;
}

// The cell's control's name, e.g. "GroupBox58".
inline std::string_view nameOf(const BoardCell& cell)
{
    return Layout::cellControlAt(cell.row, cell.column).name;
}
// Its text control's name, e.g. "Label32"; empty for a blank cell.
inline std::string_view labelNameOf(const BoardCell& cell)
{
    const char* name = Layout::cellControlAt(cell.row, cell.column).labelName;
    return name != nullptr ? name : std::string_view();
}

// Where its built-in text stands in the cell.
inline int labelLeftOf(const BoardCell& cell)
{
    return Layout::cellControlAt(cell.row, cell.column).labelLeft;
}

inline const BoardCell* findByName(std::string_view cellName)
{
    return findIf([&](const BoardCell& c) { return nameOf(c) == cellName; });
}

inline const BoardCell* findByLabelName(std::string_view labelName)
{
    if (labelName.empty())
        return nullptr;
    return findIf([&](const BoardCell& c) { return labelNameOf(c) == labelName; });
}

inline const BoardCell* taskFor(PairTag tag)
{
    return findIf([&](const BoardCell& c) { return c.role == CellRole::Task && c.tag == tag; });
}

inline const BoardCell* answerFor(PairTag tag)
{
    return findIf([&](const BoardCell& c) { return c.role == CellRole::Answer && c.tag == tag; });
}

// The colour a cell shows at start, as the rules have it: tasks the task face, answers the answer
// face, blanks the background.
inline ColourRole startColourOf(const BoardCell& cell)
{
    switch (cell.role) {
    case CellRole::Task: return ColourRole::TaskFace;
    case CellRole::Answer: return ColourRole::AnswerFace;
    case CellRole::Blank: break;
    }
    return ColourRole::Background;
}

}  // namespace CardLookup
