#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Shows a top level and waits until its first frame is on screen (offscreen: in its backing
// store), with nothing left pending.
inline bool showAndSettle(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// A click as a pupil makes it, sent to the window system side of the top level, then the event
// loop run until the repaints it caused are painted and flushed.
inline void clickAndRepaint(QWidget& window, QPoint at)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}
