/*
 * Routes each notice to a single process-wide handler when one is set, otherwise to Qt; the
 * listening check reads the same pointer, so both agree on the destination.
 */
#include "screen_reader/accessible_notice.h"

#include <QAccessible>

namespace {

AccessibleNoticeHandler noticeHandler = nullptr;

}  // namespace

void SendAccessibleNotice(QAccessibleEvent& event)
{
    if (noticeHandler)
        noticeHandler(&event);
    else
        QAccessible::updateAccessibility(&event);
}

bool AccessibleNoticesListened() { return noticeHandler || QAccessible::isActive(); }

AccessibleNoticeHandler SetAccessibleNoticeHandler(AccessibleNoticeHandler handler)
{
    const AccessibleNoticeHandler previous = noticeHandler;
    noticeHandler = handler;
    return previous;
}
