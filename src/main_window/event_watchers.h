#pragma once

#include "main_window/event_watcher.h"

#include <QObject>
#include <QPointer>

#include <vector>

// The drill's one application-wide event filter: every event of the program goes to every
// watcher, whether or not another takes it, and then on unless one took it. Each watcher's action
// runs after the event has been handled, in the event loop's next round (EventWatcher).
class EventWatchers : public QObject {
    Q_OBJECT
public:
    explicit EventWatchers(QObject* parent = nullptr);

    // The watcher hears every event from now on, for as long as both exist.
    void add(EventWatcher& watcher);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<EventWatcher>> watchers_;
};
