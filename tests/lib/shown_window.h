#pragma once

#include "main_window.h"

#include <QTest>

#include <memory>

// A fresh main window, shown, exposed and active, as a pupil finds it on start; nullptr if the
// platform never showed or activated it.
inline std::unique_ptr<MainWindow> ShownWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}
