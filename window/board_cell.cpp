/*
 * Builds one cell of the board from its card-set record, paints it and turns mouse input into
 * clicked(). A task or answer cell also holds a label, whose mouse events an event filter catches.
 * These and the cell's own events meet in Track, but each control has its own click tracker, so a
 * press on one is never paired with a release on the other.
 */
#include "board_cell.h"

#include "colours.h"
#include "fonts.h"
#include "widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kOutline(0xA0, 0xA0, 0xA0);

}  // namespace

BoardCellWidget::BoardCellWidget(const BoardCell& cell, QWidget* parent)
    : QWidget(parent), cell_(cell), colour_(cell.startColour)
{
    setObjectName(QString::fromUtf8(cell.name.data(), static_cast<qsizetype>(cell.name.size())));
    setGeometry(ToQRect(Layout::CellRect(cell.row, cell.column)));
    // Qt then erases nothing before a paint, so paintEvent must cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // A blank cell ends here without a label, which is why setCaption tests label_ first.
    if (cell.role == CellRole::Blank)
        return;

    setCursor(Qt::PointingHandCursor);
    const Layout::Rect labelRect{cell.labelLeft, CardSet::kLabelTop, cell.labelWidth,
                                 CardSet::kLabelHeight};
    label_ = new TextLabel(
        QString::fromUtf8(cell.labelName.data(), static_cast<qsizetype>(cell.labelName.size())),
        labelRect, FontOf(Layout::kTextFont), ColourRole::clWindowText, this);
    label_->setText(
        QString::fromUtf8(cell.caption.data(), static_cast<qsizetype>(cell.caption.size())));
    label_->installEventFilter(this);
}

void BoardCellWidget::setCaption(const QString& text)
{
    if (label_)
        label_->setText(text);
}

void BoardCellWidget::setColour(ColourRole colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void BoardCellWidget::paintEvent(QPaintEvent*)
{
    // The cell's own colour fills all of it; the text, painted on top, has no background of its
    // own, so it always stands on the cell's current colour.
    QPainter painter(this);
    painter.fillRect(rect(), ColourOf(colour_));
    painter.setPen(kOutline);
    // A one-pixel pen draws one pixel past the rectangle's size: for a 100 by 40 cell, 99 by 39
    // puts the last lines on column 99 and row 39.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void BoardCellWidget::Track(QMouseEvent* event, ClickTracker& tracker, const QWidget& control)
{
    event->accept();
    if (cell_.role == CellRole::Blank)
        return;
    // The event's position is relative to the widget that received it, so control must be that
    // same widget.
    const bool inside = control.rect().contains(event->position().toPoint());
    if (tracker.Feed(*event, inside))
        emit clicked(cell_);
}

void BoardCellWidget::mousePressEvent(QMouseEvent* event) { Track(event, cellClicks_, *this); }
void BoardCellWidget::mouseReleaseEvent(QMouseEvent* event) { Track(event, cellClicks_, *this); }
void BoardCellWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a quick pair as a double click, so the tracker has to hear it
    // too.
    Track(event, cellClicks_, *this);
}

bool BoardCellWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            Track(static_cast<QMouseEvent*>(event), labelClicks_, *label_);
            // Stops the event at the label; passed on, it could reach the cell and feed
            // cellClicks_ as well.
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
