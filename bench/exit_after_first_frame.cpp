/*
 * Quits the event loop after a window's first paint, by an event filter that arms a zero timer.
 */
#include "exit_after_first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so that later paints arm no further timer.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};

}  // namespace

void exitAfterFirstFrame(QWidget& topLevel)
{
    topLevel.installEventFilter(new FirstPaintWatcher(&topLevel));
}
