#pragma once

#include "colour_name.h"
#include "exercise/board_view.h"
#include "exercise/card_set.h"

#include <map>
#include <string>
#include <vector>

// Keeps what a pupil would see: the twelve texts and colours and the two counters, starting from
// the board as the window creates it. It also records every call, for the tests that care about
// their order.
class FakeBoardView : public BoardView {
public:
    struct CellState {
        std::string caption;
        ColourRole colour;
        bool operator==(const CellState&) const = default;
    };

    FakeBoardView()
    {
        for (const BoardCell& cell : CardSet::Cells())
            cells[std::string(cell.name)] = {std::string(cell.caption), cell.startColour};
    }

    void SetCellCaption(const BoardCell& cell, std::string_view text) override
    {
        cells[std::string(cell.name)].caption = text;
        calls.push_back("caption " + std::string(cell.name) + " '" + std::string(text) + "'");
    }
    void SetCellColour(const BoardCell& cell, ColourRole colour) override
    {
        cells[std::string(cell.name)].colour = colour;
        calls.push_back("colour " + std::string(cell.name) + " " + ColourName(colour));
    }
    void SetDoneText(std::string_view text) override
    {
        doneText = text;
        calls.push_back("done " + std::string(text));
    }
    void SetErrorText(std::string_view text) override
    {
        errorText = text;
        calls.push_back("errors " + std::string(text));
    }

    const CellState& Cell(const BoardCell& cell) const { return cells.at(std::string(cell.name)); }

    std::map<std::string, CellState> cells;
    std::string doneText = "(unset)";
    std::string errorText = "(unset)";
    std::vector<std::string> calls;
};
