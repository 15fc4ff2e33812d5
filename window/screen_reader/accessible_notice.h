#pragma once

class QAccessibleEvent;

// Hands a notice to whatever assistive technology listens; dropped while none does.
void SendAccessibleNotice(QAccessibleEvent& event);
// True while a notice would reach anyone: check before building one.
bool AccessibleNoticesListened();

// Where notices go instead of to Qt, which drops them unless the platform has an assistive
// technology listening (it never has offscreen). nullptr: to Qt. Returns the previous handler.
// For tests that check what the window tells a screen reader.
using AccessibleNoticeHandler = void (*)(QAccessibleEvent* event);
AccessibleNoticeHandler SetAccessibleNoticeHandler(AccessibleNoticeHandler handler);
