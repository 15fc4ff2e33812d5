#pragma once

#include "layout/window_layout.h"

#include <QPushButton>

// A push button that paints every pixel of its rectangle: the frame's fill where the style
// leaves the corners open, then the styled button. Being opaque, a button that repaints (pressed,
// released, hovered, focused) repaints alone, not the frame behind it as well.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A text-only push button at a fixed place. Enter presses it as Space does, also outside a dialog.
QPushButton* MakeButton(const QString& objectName, const Layout::Rect& rect,
                        const QString& caption, QWidget* parent);
