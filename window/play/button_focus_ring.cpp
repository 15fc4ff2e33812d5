/*
 * Filters the buttons' events while shown: a focused button's paint event is passed on to the
 * button first, then outlines are drawn over the result. Turning the ring on or off only swaps the
 * filters and repaints the focused button.
 */
#include "play/button_focus_ring.h"

#include "controls/pixel_lines.h"
#include "desktop/appearance/colours.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include <utility>

ButtonFocusRing::ButtonFocusRing(std::vector<QPushButton*> buttons, QObject* parent)
    : QObject(parent), buttons_(std::move(buttons))
{
}

void ButtonFocusRing::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    for (QPushButton* button : buttons_) {
        if (shown)
            button->installEventFilter(this);
        else
            button->removeEventFilter(this);
    }
    // The filters are already swapped here, so this repaint draws the ring or wipes it off.
    UpdateFocused();
}

void ButtonFocusRing::UpdateFocused() const
{
    for (QPushButton* button : buttons_) {
        if (button->hasFocus())
            button->update();
    }
}

bool ButtonFocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    auto* button = static_cast<QPushButton*>(watched);
    if (!button->hasFocus())
        return false;
    // The button paints itself first, then the ring goes over its edge; the paint event is
    // handled here, so it is not delivered a second time.
    static_cast<QObject*>(button)->event(event);
    QPainter painter(button);
    const QColor ring = ColourOf(ColourRole::clWindowText);
    // With kWidth at 2, inset 0 outlines the button's own edge and inset 1 the rectangle one pixel
    // inside it.
    for (int inset = 0; inset < kWidth; ++inset)
        FillOutline(painter, button->rect().adjusted(inset, inset, -inset, -inset), ring);
    return true;
}
