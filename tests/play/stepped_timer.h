#pragma once

#include "play/step_timer.h"

#include <chrono>
#include <functional>

// A StepTimer that a test steps by hand: no real time passes.
class SteppedTimer : public StepTimer {
public:
    void start(std::chrono::milliseconds interval, std::function<void()> onStep) override
    {
        interval_ = interval;
        onStep_ = std::move(onStep);
        running_ = true;
        ++starts_;
    }
    void stop() override { running_ = false; }

    // One interval passes: the step comes if the timer runs.
    void Step()
    {
        if (running_ && onStep_)
            onStep_();
    }

    bool running() const { return running_; }
    int starts() const { return starts_; }
    std::chrono::milliseconds interval() const { return interval_; }

private:
    std::function<void()> onStep_;
    std::chrono::milliseconds interval_{0};
    bool running_ = false;
    int starts_ = 0;
};
