#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Keeps a window open and tells whether anything tried to close it: the random input must never
// find the way out, and if it does the run goes on and reports where.
class CloseGuard : public QObject {
public:
    explicit CloseGuard(QWidget& window) { window.installEventFilter(this); }

    bool closeTried() const { return closeTried_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return QObject::eventFilter(watched, event);
        closeTried_ = true;
        event->ignore();
        return true;
    }

private:
    bool closeTried_ = false;
};
