#pragma once

#include "main_window/event_watcher.h"

class QWidget;

// Keeps the window's colours those of the desktop as they change while the program runs (a
// theme switched, a settings tool's palette applied), as far as they stay readable on the
// window's fixed backgrounds (windowPalette).
class PaletteFollower : public EventWatcher {
    Q_OBJECT
public:
    // Takes the desktop's colours again whenever the application's palette changes.
    explicit PaletteFollower(QWidget& window);

    Verdict watchEvent(QObject* watched, QEvent* event) override;

private:
    void follow();

    QWidget& window_;
};
