/*
 * Builds the board's cells once and keeps them in two orders, by card index and by grid position.
 * The constructor passes each cell's clicks onward and ties its focus to the Tab stop, so a cell
 * that gains focus by click or arrow becomes the stop. Arrow keys that a focused cell leaves
 * unhandled rise to the board, which searches the grid for the next cell in view.
 */
#include "controls/board_frame.h"

#include "controls/board_cell_widget.h"
#include "desktop/appearance/fonts.h"

#include <QKeyEvent>

BoardFrame::BoardFrame(const MatchingGame& game, QWidget* parent)
    : FrameBox(Layout::kBoardFrame, parent)
{
    setCaption(QString::fromUtf8(Layout::kBoardCaption), fontOf(Layout::kBoardCaptionFont),
               Layout::kBoardCaptionIndent);
    const auto cells = CardSet::cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells_[i] = new BoardCellWidget(cells[i], game, this);
        grid_[CardSet::gridIndex(cells[i].row, cells[i].column)] = cells_[i];
        connect(cells_[i], &BoardCellWidget::clicked, this, &BoardFrame::cellClicked);
        connect(cells_[i], &BoardCellWidget::focusEntered, this, &BoardFrame::setTabStop);
    }
    // Set directly, as no focus policy has been given out yet; setCellsTakeFocus applies the stop
    // later.
    tabStop_ = grid_[0];
}

BoardCellWidget& BoardFrame::widgetFor(const BoardCell& cell) const
{
    return *cells_[CardSet::indexOf(cell)];
}

BoardCellWidget& BoardFrame::cellAt(int row, int column) const
{
    return *grid_[CardSet::gridIndex(row, column)];
}

void BoardFrame::setCellsTakeFocus(bool take)
{
    cellsTakeFocus_ = take;
    // StrongFocus includes Tab and ClickFocus does not, so the stop alone is reached by Tab.
    for (BoardCellWidget* cell : grid_)
        cell->setFocusPolicy(!take ? Qt::NoFocus
                                   : cell == tabStop_ ? Qt::StrongFocus
                                                      : Qt::ClickFocus);
}

void BoardFrame::setTabStop(BoardCellWidget* cell)
{
    if (cell == tabStop_)
        return;
    // Only one cell is in the Tab chain, so Tab enters and leaves the board in one step; the others
    // take the focus from the arrows and from clicks.
    tabStop_ = cell;
    // Reapplying the policies takes the old stop out of the Tab chain as the new one joins it.
    setCellsTakeFocus(cellsTakeFocus_);
}

void BoardFrame::keepTabStopInView()
{
    if (!tabStop_->isCovered())
        return;
    // The first uncovered cell in row order becomes the stop; if all are covered, the stop stays.
    // The focus itself does not move.
    for (BoardCellWidget* cell : grid_) {
        if (!cell->isCovered()) {
            setTabStop(cell);
            return;
        }
    }
}

BoardCellWidget* BoardFrame::nextInView(int row, int column, int rowStep, int columnStep) const
{
    // It steps before it tests, so the starting cell is not a candidate: from column 1 with
    // columnStep 1 it tries 2, 3 and 4, then gives nullptr at 5. One step must be nonzero, or a
    // covered cell would loop forever.
    for (;;) {
        row += rowStep;
        column += columnStep;
        if (row < 0 || row >= CardSet::kRows || column < 0 || column >= CardSet::kColumns)
            return nullptr;
        BoardCellWidget& cell = cellAt(row, column);
        if (!cell.isCovered())
            return &cell;
    }
}

void BoardFrame::keyPressEvent(QKeyEvent* event)
{
    auto* focused = qobject_cast<BoardCellWidget*>(focusWidget());
    // Keypad arrows carry KeypadModifier, so it is masked out.
    if (!cellsTakeFocus_ || focused == nullptr || focused->parentWidget() != this ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        FrameBox::keyPressEvent(event);
        return;
    }
    int rowStep = 0;
    int columnStep = 0;
    switch (event->key()) {
    case Qt::Key_Left: columnStep = -1; break;
    case Qt::Key_Right: columnStep = 1; break;
    case Qt::Key_Up: rowStep = -1; break;
    case Qt::Key_Down: rowStep = 1; break;
    default:
        FrameBox::keyPressEvent(event);
        return;
    }
    // At the edge the focus stays where it is.
    if (BoardCellWidget* next =
            nextInView(focused->cell().row, focused->cell().column, rowStep, columnStep))
        next->setFocus(Qt::OtherFocusReason);
    event->accept();
}
