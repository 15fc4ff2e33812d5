#pragma once

#include "desktop/window_keeping/window_layer.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

class QWidget;

// Keeps a fixed-size top-level window where it belongs, as it is: its place, its size, its normal
// state and its layer (above the others, unrolled).
//
// It opens at the wanted position, moved just far enough for all of it, frame included, to lie on
// the screen's available area; that is done again once the window manager has framed the window
// and the window is exposed, when the frame's size is known, and once more where the window learns
// of its frame only after that (a slow window manager). From then on the window keeps its
// size and its normal state whatever asks to change them, the window manager's own keys and menus
// or another program: a maximise, fullscreen or resize is undone as soon as the window system has
// reported it, and the window goes back to where it last stood. Moving it stays possible. In the
// same way, where the window manager's menu (KWin's "Keep Above Others", "Keep Below Others",
// "Shade") or another program (wmctrl -b remove,above / add,below / add,shaded) changes its layer,
// the window asks for "above" again and for "below" and "shaded" to be taken off.
//
// A window manager reports one change as several events (size, position, state, layer) in an
// order of its own, some a few milliseconds apart: the window is looked at once, when they have
// come in.
class WindowKeeper : public QObject {
    Q_OBJECT
public:
    // Watches the window, whose minimum and maximum sizes are its fixed size; the wanted position
    // is that of the frame's top-left corner.
    WindowKeeper(QWidget* window, QPoint wanted);

    // Moves the window to the wanted position, as far as the screen allows, before it shows.
    void open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    void keepLayer();
    void keepPlace();
    // The frame's top-left corner on the screen for a frame of that size.
    QPoint framePlace(QSize frameSize) const;

    QWidget* window_;
    QPoint wanted_;
    QTimer settle_;
    std::unique_ptr<WindowLayer> layer_;
    bool framed_ = false;           // placed once exposed, with the frame it knew of then
    bool placedFrameless_ = false;  // placed before the window knew of a frame
    bool restoring_ = false;        // a state was undone: the window goes back home
    QRect home_;                    // where the window last stood, fixed and in its normal state
};
