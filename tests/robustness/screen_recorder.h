#pragma once

#include "card_lookup.h"
#include "exercise/board_view.h"
#include "exercise/card_set.h"
#include "rules_model.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>

// A BoardView that keeps what the window would show, cell by cell, starting from the board as it
// stands when the window opens. Cheap enough to check after each of many thousand steps: cells
// are kept by their place in the card set, not by name.
class ScreenRecorder : public BoardView {
public:
    ScreenRecorder()
    {
        for (const RulesModel::Pair& pair : RulesModel::kPairs) {
            Start(pair.taskName, pair.taskCaption, ColourRole::clBtnFace);
            Start(pair.answerName, pair.answerCaption, ColourRole::clInactiveCaption);
        }
        for (const char* name : RulesModel::kBlankNames)
            Start(name, "", ColourRole::clWhite);
    }

    void SetCellCaption(const BoardCell& cell, std::string_view text) override
    {
        if (RulesModel::CellLook* look = Touch(cell))
            look->caption = text;
    }
    void SetCellColour(const BoardCell& cell, ColourRole colour) override
    {
        if (RulesModel::CellLook* look = Touch(cell))
            look->colour = colour;
    }
    void SetDoneText(std::string_view text) override { doneText = text; }
    void SetErrorText(std::string_view text) override { errorText = text; }

    const RulesModel::CellLook& Look(const BoardCell& cell) const { return cells_[IndexOf(cell)]; }

    std::string doneText = "(never set)";
    std::string errorText = "(never set)";
    // Calls for a blank cell, or for a cell that is not one of the card set's own records: the
    // game must make neither.
    int strayCalls = 0;

private:
    static std::size_t IndexOf(const BoardCell& cell)
    {
        return static_cast<std::size_t>(&cell - CardSet::Cells().data());
    }
    static bool InCardSet(const BoardCell& cell)
    {
        const auto cells = CardSet::Cells();
        // Compared as addresses only after the range check, so a foreign record is never indexed.
        return std::less_equal<>()(cells.data(), &cell) &&
               std::less<>()(&cell, cells.data() + cells.size());
    }

    void Start(const char* name, const char* caption, ColourRole colour)
    {
        const BoardCell* cell = CardLookup::FindByName(name);
        if (cell == nullptr) {
            ++strayCalls;  // the card set lacks a cell the board must have
            return;
        }
        cells_[IndexOf(*cell)] = {caption, colour};
    }

    RulesModel::CellLook* Touch(const BoardCell& cell)
    {
        if (!InCardSet(cell) || cell.role == CellRole::Blank) {
            ++strayCalls;
            return nullptr;
        }
        return &cells_[IndexOf(cell)];
    }

    std::array<RulesModel::CellLook, CardSet::kCellCount> cells_{};
};
