#pragma once

#include "controls/frame_box.h"
#include "exercise/card_set.h"

#include <array>

class BoardCellWidget;
class MatchingGame;

// The board: the captioned frame GB3 and its 25 cells, showing the game.
//
// Its cells take no keyboard focus unless setCellsTakeFocus(true). Then the board is one stop of
// the Tab chain (the cell that last had the focus, at first the top-left one), and the arrow keys
// move the focus among the cells as a 5 x 5 grid, stopping at its edges and passing over cells
// that something lies over (the shown help panel).
class BoardFrame : public FrameBox {
    Q_OBJECT
public:
    BoardFrame(const MatchingGame& game, QWidget* parent);

    BoardCellWidget& widgetFor(const BoardCell& cell) const;
    BoardCellWidget& cellAt(int row, int column) const;

    void setCellsTakeFocus(bool take);
    // Makes sure that Tab does not bring the focus to a cell that cannot be seen: call when
    // something has come to lie over the board.
    void keepTabStopInView();

signals:
    void cellClicked(const BoardCell& cell);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setTabStop(BoardCellWidget* cell);
    // The next cell from (row, column) by (rowStep, columnStep) that can be seen; nullptr if none
    // before the grid's edge.
    BoardCellWidget* nextInView(int row, int column, int rowStep, int columnStep) const;

    std::array<BoardCellWidget*, CardSet::kCellCount> cells_{};
    std::array<BoardCellWidget*, CardSet::kCellCount> grid_{};  // row by row
    BoardCellWidget* tabStop_ = nullptr;
    bool cellsTakeFocus_ = false;
};
