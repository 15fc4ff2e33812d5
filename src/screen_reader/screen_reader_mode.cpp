#include "screen_reader/screen_reader_mode.h"

#include "screen_reader/spoken_results.h"

ScreenReaderMode::ScreenReaderMode(SpokenResults& results, QObject* parent)
    : QObject(parent), results_(results)
{
    QAccessible::installActivationObserver(this);
    apply(QAccessible::isActive());
}

ScreenReaderMode::~ScreenReaderMode() { QAccessible::removeActivationObserver(this); }

void ScreenReaderMode::accessibilityActiveChanged(bool active) { apply(active); }

void ScreenReaderMode::apply(bool active)
{
    if (active == active_ && results_.isOn() == active)
        return;
    active_ = active;
    // The keyboard play first, which moves the focus where it can be seen, then the speech.
    emit activeChanged(active);
    results_.setOn(active);
}
