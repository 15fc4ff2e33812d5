/*
 * Paints a button in layers: the parent frame's fill, the styled button, then the focus ring if it
 * is switched on and the button has focus. The opaque attribute promises Qt that every pixel gets
 * painted, so the fill must come first and cover the whole rectangle.
 */
#include "controls/push_button.h"

#include "controls/frame_box.h"
#include "controls/pixel_lines.h"
#include "desktop/appearance/colours.h"
#include "desktop/appearance/fonts.h"
#include "controls/layout_rect.h"

#include <QEvent>
#include <QPainter>

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PushButton::event(QEvent* event)
{
    // The base class goes first, since polishing happens inside it and may clear the attribute set
    // again below.
    const bool handled = QPushButton::event(event);
    // Styles that draw rounded buttons (Fusion) clear the flag when they polish a button.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void PushButton::setFocusRingShown(bool shown)
{
    if (shown == focusRingShown_)
        return;
    focusRingShown_ = shown;
    // Without focus no ring is drawn, so the new state needs no repaint; it shows when focus
    // arrives.
    if (hasFocus())
        update();
}

void PushButton::setFocusRingResting(bool resting)
{
    if (resting == ringResting_)
        return;
    ringResting_ = resting;
    if (hasFocus())
        update();
}

void PushButton::paintEvent(QPaintEvent* event)
{
    // Buttons stand on plain frames (nothing else lies under them), so the frame's fill is all
    // that shows around the button.
    const auto* frame = qobject_cast<const FrameBox*>(parentWidget());
    {
        // The inner block ends this painter before the base class opens its own: Qt allows one
        // active painter on a widget at a time.
        QPainter painter(this);
        painter.fillRect(rect(), colourOf(frame ? frame->fill() : ColourRole::Background));
    }
    QPushButton::paintEvent(event);
    if (!focusRingShown_ || !hasFocus())
        return;
    QPainter painter(this);
    fillRing(painter, rect(), kFocusRingWidth, colourOf(ColourRole::Text),
             ringResting_ ? kRestingRingDash : 0);
}

PushButton* makeButton(const Layout::Control& control, const QString& caption, QWidget* parent)
{
    auto* button = new PushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(control.name));
    button->setFont(fontOf(Layout::kTextFont));
    button->setGeometry(toQRect(control.rect));
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}
