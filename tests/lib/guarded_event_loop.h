#pragma once

#include <QApplication>
#include <QTimer>

// Runs the application's event loop as the program does, until closing the last window ends it,
// but for no longer than the time given: a fault that leaves the window open fails the test in
// seconds instead of hanging it.
struct EventLoopRun {
    int status = 0;
    bool timedOut = false;
};

inline EventLoopRun runEventLoop(int timeoutMs = 10000)
{
    EventLoopRun run;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [&run] {
        run.timedOut = true;
        // exit(), not quit(): quit() would close the window that the test expects to be open.
        QCoreApplication::exit(1);
    });
    timeout.start(timeoutMs);
    run.status = QApplication::exec();
    return run;
}
