#pragma once

#include <chrono>

// The drill's sense of the present moment, for telling how long ago something happened (the
// switch's last press, a screen reader's click). The program's is the steady clock
// (SteadyClock); tests set the time by hand and never wait.
class Clock {
public:
    virtual ~Clock() = default;
    // Time since some fixed moment; only differences count.
    virtual std::chrono::milliseconds now() const = 0;
};

class SteadyClock : public Clock {
public:
    std::chrono::milliseconds now() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};
