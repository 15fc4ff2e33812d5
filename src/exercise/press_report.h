#pragma once

#include "exercise/card_set.h"

#include <cstdint>

// What one press did to the exercise, as the game reports it once the screen shows the outcome.
enum class PressOutcome {
    TaskChosen,   // a task cell: it is the chosen task now
    RightAnswer,  // the chosen task's answer: both cells solved, doneCount one up
    WrongAnswer,  // any other answer: the answer red, errorCount one up
    Restarted,    // "Повторить": the board and both counters back at their start
    NoEffect,     // a cell that plays no part (a blank)
};

struct PressReport {
    PressOutcome outcome;
    const BoardCell* cell;  // the cell pressed; nullptr for a restart
    std::int32_t doneCount;   // the counts after the press
    std::int32_t errorCount;
};
