#pragma once

#include "layout/window_layout.h"

#include <QPushButton>

// A push button that paints every pixel of its rectangle: the frame's fill where the style
// leaves the corners open, then the styled button. Being opaque, a button that repaints (pressed,
// released, hovered, focused) repaints alone, not the frame behind it as well.
//
// While focus rings show (setFocusRingShown, in keyboard play), the focused button draws a ring
// three pixels wide along its edge over what the style paints, in the window text's colour: as
// plain to see as the cells' ring, where the style's own focus frame is one faint pixel, and more
// than the two-pixel line round the button that WCAG's focus appearance asks for. The window text
// reads on the white frames the buttons stand on and on the button face (the readable colours see
// to both), so the ring stands out on both of its sides. Otherwise every pixel is the style's.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(const QString& caption, QWidget* parent);

    void setFocusRingShown(bool shown);
    // While the switch scan rests: the ring drawn in dashes (BoardCellWidget's alike).
    void setFocusRingResting(bool resting);

    static constexpr int kFocusRingWidth = 3;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool focusRingShown_ = false;
    bool ringResting_ = false;
};

// A text-only push button at a fixed place. Enter presses it as Space does, also outside a dialog.
PushButton* makeButton(const Layout::Control& control, const QString& caption, QWidget* parent);
