#pragma once

#include "play/step_timer.h"

#include <QTimer>

// The scan's pace on Qt's event loop.
class QtStepTimer : public StepTimer {
public:
    QtStepTimer();

    void start(std::chrono::milliseconds interval, std::function<void()> onStep) override;
    void stop() override;

private:
    QTimer timer_;
    std::function<void()> onStep_;
};
