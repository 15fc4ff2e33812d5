#pragma once

#include "exercise/card_set.h"
#include "exercise/colour_role.h"

#include <string_view>

// What the game needs from the screen. The main window carries these out; tests use a fake.
// Texts are UTF-8.
class BoardView {
public:
    virtual ~BoardView() = default;

    // Shows text as the cell's text; an empty text leaves the cell without one.
    virtual void SetCellCaption(const BoardCell& cell, std::string_view text) = 0;
    // Fills the whole cell, its text's background included, with the colour.
    virtual void SetCellColour(const BoardCell& cell, ColourRole colour) = 0;
    virtual void SetDoneText(std::string_view text) = 0;
    virtual void SetErrorText(std::string_view text) = 0;

protected:
    BoardView() = default;
    BoardView(const BoardView&) = default;
    BoardView& operator=(const BoardView&) = default;
};
