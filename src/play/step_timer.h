#pragma once

#include <chrono>
#include <functional>

// A repeating pace: calls onStep every interval until stopped. The program's runs on Qt's event
// loop (QtStepTimer); tests step a fake one by hand and never wait.
class StepTimer {
public:
    virtual ~StepTimer() = default;
    // Starts again from now: the first step comes a whole interval later.
    virtual void start(std::chrono::milliseconds interval, std::function<void()> onStep) = 0;
    virtual void stop() = 0;
};

