#pragma once

#include <QObject>

#include <functional>

class QEvent;

// Something that hears the program's input and window events (EventWatchers) in place of an
// application-wide event filter of its own.
//
// A watcher observes, then acts: watchEvent() only looks at the event and notes what it learns,
// and returns whatever it does about it as an action, which runs once the event has gone its way.
// So every watcher sees every event with the program as it was before the event, and what one
// watcher does can never change what another sees, whatever order they came in.
class EventWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    struct Verdict {
        // The event goes no further than the watchers: its receiver never sees it.
        bool take = false;
        // What the watcher does about the event; runs after the event has been handled.
        std::function<void()> then;
    };

    virtual Verdict watchEvent(QObject* watched, QEvent* event) = 0;
};
