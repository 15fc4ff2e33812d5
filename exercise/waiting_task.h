#pragma once

#include "exercise/matching_game.h"

// The chosen task while it waits for its answer: chosen and not yet solved. nullptr when no task
// is chosen, or the one chosen last has been matched.
inline const BoardCell* WaitingTask(const MatchingGame& game)
{
    const BoardCell* task = game.ChosenTask();
    return task != nullptr && !game.IsSolved(*task) ? task : nullptr;
}
