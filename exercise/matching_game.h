#pragma once

#include "exercise/board_view.h"
#include "exercise/card_set.h"
#include "exercise/press_report.h"

#include <cstdint>

// One run of the exercise: the pupil chooses a task, then clicks an answer. A right answer clears
// both texts and swaps the two cells' colours; a wrong one turns the answer red. Both are counted.
class MatchingGame {
public:
    explicit MatchingGame(BoardView& view) : view_(view) {}

    // Zeroes the state and shows both counters; the cells already show their start state.
    void Start();
    // Each returns what the press did, once the view shows it.
    //
    // A task cell was clicked: it becomes the chosen task. Nothing visible changes.
    PressReport SelectTask(const BoardCell& cell);
    // An answer cell was clicked: a match if it belongs to the chosen task, a miss otherwise.
    PressReport TryAnswer(const BoardCell& cell);
    // Puts the exercise back to its start: choice, counters, the twelve texts and colours.
    PressReport Restart();

    PairTag SelectedTag() const { return selectedTag_; }
    std::int32_t DoneCount() const { return doneCount_; }
    std::int32_t ErrorCount() const { return errorCount_; }

private:
    void ResetState();
    PressReport Report(PressOutcome outcome, const BoardCell* cell) const;

    BoardView& view_;
    PairTag selectedTag_ = 0;
    std::int32_t doneCount_ = 0;
    std::int32_t errorCount_ = 0;
};
