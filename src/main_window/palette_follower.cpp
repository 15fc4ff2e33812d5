#include "main_window/palette_follower.h"

#include "desktop/appearance/colours.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

PaletteFollower::PaletteFollower(QWidget& window) : EventWatcher(&window), window_(window) {}

EventWatcher::Verdict PaletteFollower::watchEvent(QObject* watched, QEvent* event)
{
    // The application hears of a new palette; the window itself only where its inherited palette
    // changed, and it keeps a palette of its own.
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
        return {false, [this] { follow(); }};
    return {};
}

void PaletteFollower::follow()
{
    const QPalette wanted = windowPalette();
    if (window_.palette() != wanted)
        window_.setPalette(wanted);
    // The cells, frames and texts paint from the colours decided anew, also where the palette
    // that the widgets inherit stayed the same.
    window_.update();
}
