#include "screen_reader_mode.h"

#include "keyboard_play.h"
#include "main_window.h"
#include "spoken_results.h"

ScreenReaderMode::ScreenReaderMode(MainWindow& window, SpokenResults& results)
    : QObject(&window), window_(window), results_(results)
{
    QAccessible::installActivationObserver(this);
    Apply(QAccessible::isActive());
}

ScreenReaderMode::~ScreenReaderMode() { QAccessible::removeActivationObserver(this); }

void ScreenReaderMode::accessibilityActiveChanged(bool active) { Apply(active); }

void ScreenReaderMode::Apply(bool active)
{
    window_.keyboardPlay().setOn(active);
    results_.setOn(active);
}
