/*
 * Runs a stored callback on the timer's timeouts; start replaces the callback and begins the
 * interval anew.
 */
#include "play/qt_step_timer.h"

QtStepTimer::QtStepTimer()
{
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onStep_)
            onStep_();
    });
}

void QtStepTimer::start(std::chrono::milliseconds interval, std::function<void()> onStep)
{
    onStep_ = std::move(onStep);
    timer_.start(interval);
}

void QtStepTimer::stop() { timer_.stop(); }
