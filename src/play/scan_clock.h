#pragma once

#include <chrono>

// The scan's sense of the present moment, for telling how long ago the switch was last pressed.
// The program's is the steady clock (SteadyScanClock); tests set the time by hand and never wait.
class ScanClock {
public:
    virtual ~ScanClock() = default;
    // Time since some fixed moment; only differences count.
    virtual std::chrono::milliseconds now() const = 0;
};

class SteadyScanClock : public ScanClock {
public:
    std::chrono::milliseconds now() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};
