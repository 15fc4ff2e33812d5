#include "controls/board_cell_widget.h"

#include "controls/pixel_lines.h"
#include "controls/press_keys.h"
#include "controls/text_label.h"
#include "controls/utf8.h"
#include "desktop/appearance/colours.h"
#include "desktop/appearance/fonts.h"
#include "exercise/matching_game.h"
#include "controls/layout_rect.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

BoardCellWidget::BoardCellWidget(const BoardCell& cell, const MatchingGame& game, QWidget* parent)
    : QWidget(parent), cell_(cell), game_(game)
{
    const Layout::CellControl& control = Layout::cellControlAt(cell.row, cell.column);
    setObjectName(QString::fromLatin1(control.name));
    setGeometry(toQRect(Layout::cellRect(cell.row, cell.column)));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    if (cell.role == CellRole::Blank)
        return;

    setCursor(Qt::PointingHandCursor);
    // As wide as its text.
    const Layout::Rect labelRect{labelLeft(), Layout::kCellLabelTop, 0, Layout::kCellLabelHeight};
    label_ = new TextLabel(
        QString::fromLatin1(control.labelName), labelRect, fontOf(Layout::kTextFont),
        ColourRole::Text, [this] { return fromUtf8(game_.caption(cell_)); }, this);
    label_->installEventFilter(this);
}

int BoardCellWidget::labelLeft() const
{
    // A solved cell shows no text; its text control stays where it was.
    const std::string_view caption = game_.caption(cell_);
    if (caption.empty() && label_ != nullptr)
        return label_->x();
    if (caption.empty() || caption == cell_.caption)
        return Layout::cellControlAt(cell_.row, cell_.column).labelLeft;
    const QFontMetrics metrics(fontOf(Layout::kTextFont));
    return (Layout::kCellWidth - metrics.horizontalAdvance(fromUtf8(caption))) / 2;
}

void BoardCellWidget::showChange()
{
    if (label_ != nullptr)
        label_->fitToText(labelLeft());
    // The whole cell, its text included.
    update();
}

void BoardCellWidget::setChosenMark(bool shown)
{
    if (shown == chosenMark_)
        return;
    chosenMark_ = shown;
    update();
}

void BoardCellWidget::setFocusRingResting(bool resting)
{
    if (resting == ringResting_)
        return;
    ringResting_ = resting;
    if (hasFocus())
        update();
}

void BoardCellWidget::press()
{
    if (cell_.role != CellRole::Blank && !isCovered())
        emit clicked(cell_);
}

bool BoardCellWidget::isCovered() const
{
    const QWidget* top = window()->childAt(mapTo(window(), rect().center()));
    return top != this && (top == nullptr || top != label_);
}

void BoardCellWidget::paintEvent(QPaintEvent*)
{
    // The cell's own colour fills all of it; the text, painted on top, has no background of its
    // own, so it always stands on the cell's current colour.
    QPainter painter(this);
    painter.fillRect(rect(), colourOf(game_.colour(cell_)));
    fillOutline(painter, rect(), frameLineColour());
    if (chosenMark_) {
        // A solid triangle in the top-left corner, clear of the text, in the text's colour, which
        // reads on every cell colour.
        const QColor mark = colourOf(ColourRole::Text);
        for (int row = 0; row < kChosenMarkSize; ++row)
            fillLine(painter, 1, 1 + row, kChosenMarkSize - row, 1 + row, mark);
    }
    if (hasFocus()) {
        // A ring inside the outline, in the text's colour: plain to see on every cell colour, red
        // included, and clear of the text. Three pixels wide, it covers more than a line two
        // pixels wide round the whole cell would, as WCAG's focus appearance asks.
        fillRing(painter, rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                 kFocusRingWidth, colourOf(ColourRole::Text), ringResting_ ? kRestingRingDash : 0);
    }
}

void BoardCellWidget::keyPressEvent(QKeyEvent* event)
{
    if (isPressKey(*event)) {
        // A held key repeats; the press acts once.
        if (pressKeys_.feed(*event) == KeyHold::Event::WentDown)
            press();
        event->accept();
        return;
    }
    // Arrows and the rest go to the board.
    QWidget::keyPressEvent(event);
}

void BoardCellWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (isPressKey(*event)) {
        pressKeys_.feed(*event);
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void BoardCellWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    emit focusEntered(this);
}

void BoardCellWidget::focusOutEvent(QFocusEvent* event)
{
    // Its release goes elsewhere now.
    pressKeys_.forget();
    QWidget::focusOutEvent(event);
    update();
}

void BoardCellWidget::track(QMouseEvent* event, const QWidget& receiver)
{
    event->accept();
    if (cell_.role == CellRole::Blank)
        return;
    // While a button is held the toolkit hands every mouse event to the control it went down on,
    // wherever the pointer is now. So both controls' trackers hear every event, each judging by
    // what shows under the pointer (not the help panel, should it have opened over the cell). A
    // press belongs to the control it lands on, the text being a control of its own; a release
    // counts anywhere over the control, the cell's text being part of the cell.
    const QWidget* under = window()->childAt(receiver.mapTo(window(), event->position().toPoint()));
    const bool overText = under != nullptr && under == label_;
    const bool overCell =
        under == this || (overText && event->type() == QEvent::MouseButtonRelease);
    const bool cellClicked = cellClicks_.feed(*event, overCell);
    const bool textClicked = labelClicks_.feed(*event, overText);
    if (cellClicked || textClicked)
        emit clicked(cell_);
}

void BoardCellWidget::mousePressEvent(QMouseEvent* event) { track(event, *this); }
void BoardCellWidget::mouseReleaseEvent(QMouseEvent* event) { track(event, *this); }
void BoardCellWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    track(event, *this);
}

bool BoardCellWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            track(static_cast<QMouseEvent*>(event), *label_);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
