#pragma once

#include "card_set.h"
#include "frame_box.h"

#include <array>

class BoardCellWidget;

// The board: the captioned frame GB3 and its 25 cells, built from the card set.
class BoardFrame : public FrameBox {
    Q_OBJECT
public:
    explicit BoardFrame(QWidget* parent);

    BoardCellWidget& widgetFor(const BoardCell& cell) const;

signals:
    void cellClicked(const BoardCell& cell);

private:
    std::array<BoardCellWidget*, CardSet::kCellCount> cells_{};
};
