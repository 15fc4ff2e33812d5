#pragma once

#include "card_lookup.h"
#include "colour_name.h"
#include "exercise/board_view.h"
#include "exercise/card_set.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The tests' one BoardView: keeps what a pupil would see, the cells' texts and colours and the two
// counters, and, while recordCalls is set, every call as a line, for the tests that care about
// their order. Cells are kept by their place in the card set, so that it is cheap enough to check
// after each of many thousand steps.
//
// It starts from the board as the window creates it, or, with NoStart, from nothing, for a
// caller that sets each cell's start (Start) from a description of its own.
class FakeBoardView : public BoardView {
public:
    struct CellState {
        std::string caption;
        ColourRole colour = ColourRole::clWhite;
        bool operator==(const CellState&) const = default;
    };
    struct NoStart {};

    FakeBoardView()
    {
        for (const BoardCell& cell : CardSet::Cells())
            cells_[IndexOf(cell)] = {std::string(cell.caption), cell.startColour};
    }
    explicit FakeBoardView(NoStart) {}

    // The cell of that name starts with that text and colour; a name that the card set lacks
    // counts as a stray call.
    void Start(std::string_view name, std::string caption, ColourRole colour)
    {
        const BoardCell* cell = CardLookup::FindByName(name);
        if (cell == nullptr) {
            ++strayCalls;
            return;
        }
        cells_[IndexOf(*cell)] = {std::move(caption), colour};
    }

    void SetCellCaption(const BoardCell& cell, std::string_view text) override
    {
        if (CellState* state = Touch(cell))
            state->caption = text;
        Record("caption " + std::string(cell.name) + " '" + std::string(text) + "'");
    }
    void SetCellColour(const BoardCell& cell, ColourRole colour) override
    {
        if (CellState* state = Touch(cell))
            state->colour = colour;
        Record("colour " + std::string(cell.name) + " " + ColourName(colour));
    }
    void SetDoneText(std::string_view text) override
    {
        doneText = text;
        Record("done " + std::string(text));
    }
    void SetErrorText(std::string_view text) override
    {
        errorText = text;
        Record("errors " + std::string(text));
    }

    const CellState& Cell(const BoardCell& cell) const { return cells_[IndexOf(cell)]; }

    std::string doneText = "(unset)";
    std::string errorText = "(unset)";
    bool recordCalls = true;
    std::vector<std::string> calls;
    // Calls for a blank cell, or for a cell that is not one of the card set's own records: the
    // game must make neither. A blank cell's state still changes, so that it shows too.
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

    CellState* Touch(const BoardCell& cell)
    {
        if (!InCardSet(cell)) {
            ++strayCalls;
            return nullptr;
        }
        if (cell.role == CellRole::Blank)
            ++strayCalls;
        return &cells_[IndexOf(cell)];
    }
    void Record(std::string call)
    {
        if (recordCalls)
            calls.push_back(std::move(call));
    }

    std::array<CellState, CardSet::kCellCount> cells_{};
};
