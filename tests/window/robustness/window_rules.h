#pragma once

#include "rules_model.h"
#include "window_probe.h"

#include <optional>
#include <string>

// The rules that every state of the window keeps, whatever the pupil did before: blank cells
// white and empty; task cells only in their two colours, answer cells only in their three; every
// text its start text or none, and a pair's two texts gone together; the help panel 0 or 516
// wide; the counters plain decimals that go down only to "0", through "Повторить"; the focus on
// one of the four buttons; the window still there and shown.
class WindowRules {
public:
    explicit WindowRules(const WindowProbe& probe) : probe_(probe) {}

    // The first rule broken after one action, or nothing. restarted: "Повторить" was pressed
    // during the action.
    std::optional<std::string> check(bool restarted);

private:
    std::optional<std::string> checkCells() const;
    std::optional<std::string> checkCounters(bool restarted);

    const WindowProbe& probe_;
    long long done_ = 0;
    long long errors_ = 0;
};

// The window against the rules model, played with the same clicks: the twelve cells, both
// counters, the chosen task, and the help panel against what its buttons last asked for.
std::optional<std::string> compareWithModel(const WindowProbe& probe, const RulesModel::Game& model,
                                            bool helpShown);
