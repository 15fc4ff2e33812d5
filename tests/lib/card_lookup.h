#pragma once

#include "exercise/card_set.h"

#include <algorithm>
#include <string_view>

// The tests' ways of naming a cell of the card set: by its control's name, its text control's
// name, or as the answer of a pair. nullptr where nothing matches.
namespace CardLookup {

template <typename Predicate>
const BoardCell* FindIf(Predicate predicate)
{
    const auto cells = CardSet::Cells();
    const auto it = std::ranges::find_if(cells, predicate);
    return it == cells.end() ? nullptr : &*it;
}

inline const BoardCell* FindByName(std::string_view cellName)
{
    return FindIf([&](const BoardCell& c) { return c.name == cellName; });
}

inline const BoardCell* FindByLabelName(std::string_view labelName)
{
    if (labelName.empty())
        return nullptr;
    return FindIf([&](const BoardCell& c) { return c.labelName == labelName; });
}

inline const BoardCell* AnswerFor(PairTag tag)
{
    return FindIf([&](const BoardCell& c) { return c.role == CellRole::Answer && c.tag == tag; });
}

}  // namespace CardLookup
