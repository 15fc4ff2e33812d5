#pragma once

#include <QObject>

class QEvent;

// Something that hears the program's input and window events on a window's behalf
// (MainWindow::watchEvents), in place of an application-wide event filter of its own. The window
// hands every event to every watcher, whether or not another one takes it, so that what a watcher
// sees and does never depends on the order in which the watchers were added.
class EventWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Sees an event on its way to watched. Returns true to take it: the event then goes no further
    // than the watchers.
    virtual bool watchEvent(QObject* watched, QEvent* event) = 0;
};
