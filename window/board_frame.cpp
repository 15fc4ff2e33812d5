#include "board_frame.h"

#include "board_cell.h"
#include "fonts.h"

BoardFrame::BoardFrame(QWidget* parent)
    : FrameBox(QStringLiteral("GB3"), Layout::kBoardFrame, parent)
{
    setCaption(QString::fromUtf8(Layout::kBoardCaption), FontOf(Layout::kBoardCaptionFont),
               Layout::kBoardCaptionIndent);
    const auto cells = CardSet::Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells_[i] = new BoardCellWidget(cells[i], this);
        connect(cells_[i], &BoardCellWidget::clicked, this, &BoardFrame::cellClicked);
    }
}

BoardCellWidget& BoardFrame::widgetFor(const BoardCell& cell) const
{
    // Cells are the card set's own records, so their place in the table is their index.
    return *cells_[static_cast<std::size_t>(&cell - CardSet::Cells().data())];
}
