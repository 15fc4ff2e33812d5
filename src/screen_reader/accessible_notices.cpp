/*
 * Hands notices straight to Qt, keeping no state.
 */
#include "screen_reader/accessible_notices.h"

#include <QAccessible>

bool QtAccessibleNotices::listened() const { return QAccessible::isActive(); }

// The event stays the caller's to destroy.
void QtAccessibleNotices::send(QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }
