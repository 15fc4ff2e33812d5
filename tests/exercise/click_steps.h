#pragma once

#include "exercise/card_set.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One operation on the game, as the window makes it for a click: a press of a cell (a task, an
// answer or a blank, which the game must ignore), or Restart for "Повторить".
struct ClickStep {
    enum class Kind { Press, Restart };
    Kind kind;
    const BoardCell* cell;  // nullptr for Restart
};
using ClickSteps = std::vector<ClickStep>;

// "Press(GroupBox58)", "Restart()"; a sequence as one such word a line, numbered from 1.
std::string describe(const ClickStep& step);
std::string describe(const ClickSteps& steps);

// How often each kind of step comes, as weights.
struct StepMix {
    std::size_t task;
    std::size_t answer;
    std::size_t blank;
    std::size_t restart;
};

// A sequence that depends on nothing but its arguments: the same seed gives the same steps on
// every run and machine. Half of the answer clicks go to the answer of the task chosen last, so
// that matches are as common as misses.
ClickSteps randomSteps(std::uint32_t seed, std::size_t count, const StepMix& mix);
