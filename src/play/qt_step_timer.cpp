#include "play/qt_step_timer.h"

#include "play/scan_time.h"

QtStepTimer::QtStepTimer()
{
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // A copy: the step may start the timer again with a new step.
        const std::function<void()> step = onStep_;
        if (step)
            step();
    });
}

void QtStepTimer::start(std::chrono::milliseconds interval, std::function<void()> onStep)
{
    onStep_ = std::move(onStep);
    timer_.start(interval);
}

void QtStepTimer::stop() { timer_.stop(); }

ScanTime realScanTime()
{
    return {std::make_unique<QtStepTimer>(), std::make_unique<SteadyClock>()};
}
