#pragma once

#include "main_window/clock.h"
#include "play/scan_time.h"
#include "play/step_timer.h"

#include <chrono>
#include <functional>
#include <memory>

// A clock that a test sets by hand.
class TestClock : public Clock {
public:
    std::chrono::milliseconds now() const override { return now_; }
    void set(std::chrono::milliseconds now) { now_ = now; }

private:
    std::chrono::milliseconds now_{100000};
};

// A StepTimer on the test's clock: time passes only when the test says so, and the steps that
// fall due on the way come in order. No real time passes.
class SteppedTimer : public StepTimer {
public:
    explicit SteppedTimer(TestClock& clock) : clock_(clock) {}

    void start(std::chrono::milliseconds interval, std::function<void()> onStep) override
    {
        interval_ = interval;
        due_ = clock_.now() + interval;
        onStep_ = std::move(onStep);
        running_ = true;
        ++starts_;
    }
    void stop() override { running_ = false; }

    // The time passes; each step due by its end comes at its moment.
    void advance(std::chrono::milliseconds span)
    {
        const std::chrono::milliseconds end = clock_.now() + span;
        while (running_ && due_ <= end) {
            clock_.set(due_);
            due_ += interval_;
            // A copy: the step may start the timer again with a step of its own.
            const std::function<void()> step = onStep_;
            step();
        }
        clock_.set(end);
    }
    // The time up to the next step passes, and the step comes (if the timer runs).
    void step()
    {
        if (running_)
            advance(due_ - clock_.now());
    }

    bool running() const { return running_; }
    int starts() const { return starts_; }
    // What it was last started with.
    std::chrono::milliseconds interval() const { return interval_; }
    // How long until the next step.
    std::chrono::milliseconds remaining() const { return due_ - clock_.now(); }

private:
    TestClock& clock_;
    std::function<void()> onStep_;
    std::chrono::milliseconds interval_{0};
    std::chrono::milliseconds due_{0};
    bool running_ = false;
    int starts_ = 0;
};

// Both, owned by the scan, with the test keeping its hands on them.
struct SteppedTime {
    TestClock* clock = nullptr;
    SteppedTimer* timer = nullptr;

    ScanTime make()
    {
        auto ownClock = std::make_unique<TestClock>();
        auto ownTimer = std::make_unique<SteppedTimer>(*ownClock);
        clock = ownClock.get();
        timer = ownTimer.get();
        return {std::move(ownTimer), std::move(ownClock)};
    }
};
