#pragma once

#include "app/drill_window.h"

#include <QTest>

#include <memory>

// A fresh drill, opened as the program opens it (with the command line's options) and its window
// shown, exposed and active, as a pupil finds it on start; without a window if the platform never
// showed or activated it. A scan (options.scan) runs on the time given, the program's own if none
// is.
inline OpenDrill shownWindow(
    const StartOptions& options = {},
    const std::shared_ptr<AccessibleNotices>& notices = std::make_shared<QtAccessibleNotices>(),
    ScanTime time = {})
{
    OpenDrill open = openDrillWindow(options, notices, std::move(time));
    MainWindow* window = open.window.get();
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        open.window.reset();
        return open;
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        open.window.reset();
    // What the window's watchers do about its activation, they do once it has been handled.
    QCoreApplication::processEvents();
    return open;
}
