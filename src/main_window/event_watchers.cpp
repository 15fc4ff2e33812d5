#include "main_window/event_watchers.h"

#include <QCoreApplication>
#include <QTimer>

EventWatchers::EventWatchers(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void EventWatchers::add(EventWatcher& watcher)
{
    std::erase_if(watchers_, [](const QPointer<EventWatcher>& w) { return w.isNull(); });
    watchers_.emplace_back(&watcher);
}

bool EventWatchers::eventFilter(QObject* watched, QEvent* event)
{
    bool taken = false;
    // A copy: a watcher added meanwhile hears the next event.
    const std::vector<QPointer<EventWatcher>> watchers = watchers_;
    for (const QPointer<EventWatcher>& watcher : watchers) {
        if (!watcher)
            continue;
        EventWatcher::Verdict verdict = watcher->watchEvent(watched, event);
        taken = taken || verdict.take;
        // Tied to the watcher: an action of one that has gone meanwhile does not run.
        if (verdict.then)
            QTimer::singleShot(0, watcher.data(), std::move(verdict.then));
    }
    return taken || QObject::eventFilter(watched, event);
}
