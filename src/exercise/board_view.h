#pragma once

#include "exercise/card_set.h"

// What the game tells the screen: what changed, never what to show. The screen reads what is to
// be seen from the game (MatchingGame::caption, colour, doneCount, errorCount). The main window
// listens; tests use a fake.
class BoardView {
public:
    virtual ~BoardView() = default;

    // The cell's caption or colour is not what it was.
    virtual void cellChanged(const BoardCell& cell) = 0;
    virtual void doneCountChanged() = 0;
    virtual void errorCountChanged() = 0;

protected:
    BoardView() = default;
    BoardView(const BoardView&) = default;
    BoardView& operator=(const BoardView&) = default;
};
