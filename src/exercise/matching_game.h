#pragma once

#include "exercise/board_view.h"
#include "exercise/card_set.h"
#include "exercise/colour_role.h"
#include "exercise/press_report.h"
#include "exercise/task_set.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

// One run of the exercise. The pupil chooses a task, then presses an answer: a right answer
// solves the pair, a wrong one is marked wrong; both are counted. "Повторить" starts again.
//
// The game holds what is true of the board: which pairs are solved, which answers are wrong, the
// task chosen last and the two counts, with the exercise on the board (its tasks and where each
// answer stands). What the pupil sees follows from that (caption, colour). After each change it
// tells its BoardView what changed, and each press returns a PressReport once the view has heard
// every change.
class MatchingGame {
public:
    // Where each exercise on the board comes from, the first and each one after "Повторить": the
    // built-in one when none is given.
    using TaskDeal = std::function<TaskSet()>;

    explicit MatchingGame(BoardView& view, TaskDeal deal = {});

    // What a press on a cell means: a task becomes the chosen one (nothing visible changes); an
    // answer is a match if it belongs to the chosen task and a miss otherwise; a blank does
    // nothing.
    PressReport press(const BoardCell& cell);
    // "Повторить": the next exercise on the board, nothing chosen, nothing solved or wrong, both
    // counts 0.
    PressReport restart();

    // The task chosen last, solved or not; nullptr while none is.
    const BoardCell* chosenTask() const { return chosenTask_; }
    // A task or answer whose pair has been matched since the start.
    bool isSolved(const BoardCell& cell) const { return state(cell).solved; }
    // An answer whose last press was a miss, not matched since.
    bool isWrong(const BoardCell& cell) const { return state(cell).wrong; }
    std::int32_t doneCount() const { return doneCount_; }
    std::int32_t errorCount() const { return errorCount_; }
    // The exercise on the board.
    const TaskSet& tasks() const { return tasks_; }

    // The pair a task or answer belongs to in the exercise on the board; 0 for a blank.
    PairTag tagOf(const BoardCell& cell) const { return state(cell).tag; }
    // The text the cell shows: its task or quotient until solved, then none; a blank shows none.
    std::string_view caption(const BoardCell& cell) const;
    // The colour the cell shows: a task its face until solved, then the answers' face; an answer
    // its face until solved, then the tasks' face, and red while wrong; a blank the background.
    ColourRole colour(const BoardCell& cell) const;

private:
    struct CellState {
        PairTag tag = 0;
        bool solved = false;
        bool wrong = false;
    };
    const CellState& state(const BoardCell& cell) const
    {
        return cells_[CardSet::indexOf(cell)];
    }
    void deal();
    // Changes what is true of a cell, and tells the view if that changed what it shows.
    void change(const BoardCell& cell, bool solved, bool wrong);
    PressReport report(PressOutcome outcome, const BoardCell* cell) const;

    BoardView& view_;
    TaskDeal deal_;
    TaskSet tasks_;
    std::array<CellState, CardSet::kCellCount> cells_{};  // in card-set order
    const BoardCell* chosenTask_ = nullptr;
    std::int32_t doneCount_ = 0;
    std::int32_t errorCount_ = 0;
};
