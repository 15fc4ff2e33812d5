#pragma once

#include "app/drill_window.h"

#include <QTest>

#include <memory>

// A fresh drill window, opened as the program opens it (with the command line's options) and
// shown, exposed and active, as a pupil finds it on start; nullptr if the platform never showed or
// activated it. A scan (options.scan) runs on the time given, the program's own if none is.
inline std::unique_ptr<MainWindow> ShownWindow(
    const StartOptions& options = {},
    const std::shared_ptr<AccessibleNotices>& notices = std::make_shared<QtAccessibleNotices>(),
    ScanTime time = {})
{
    auto window = OpenDrillWindow(options, notices, std::move(time));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}
