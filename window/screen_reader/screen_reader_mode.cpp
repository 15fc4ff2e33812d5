/*
 * Follows Qt's reports of accessibility turning active or inactive, and switches keyboard play and
 * spoken results together.
 */
#include "screen_reader/screen_reader_mode.h"

#include "play/keyboard_play.h"
#include "screen_reader/spoken_results.h"

ScreenReaderMode::ScreenReaderMode(KeyboardPlay& keyboard, SpokenResults& results,
                                   QObject* parent)
    : QObject(parent), keyboard_(keyboard), results_(results)
{
    QAccessible::installActivationObserver(this);
    // The observer hears only of later changes, so the state at construction is applied here.
    Apply(QAccessible::isActive());
}

ScreenReaderMode::~ScreenReaderMode() { QAccessible::removeActivationObserver(this); }

void ScreenReaderMode::accessibilityActiveChanged(bool active) { Apply(active); }

void ScreenReaderMode::Apply(bool active)
{
    keyboard_.setOn(active);
    results_.setOn(active);
}
