#pragma once

#include "exercise/board_view.h"
#include "exercise/card_set.h"
#include "exercise/press_report.h"

#include <array>
#include <cstdint>
#include <string_view>

// What one cell of the board shows, as the game has set it.
struct CellShown {
    std::string_view caption;  // UTF-8; the start text, or empty once the cell's pair is solved
    ColourRole colour;
};

// One run of the exercise: the pupil chooses a task, then clicks an answer. A right answer clears
// both texts and swaps the two cells' colours; a wrong one turns the answer red. Both are counted.
//
// The game is the one keeper of the board: every cell's text and colour, the chosen task and the
// counts are its state, read through the queries below. It shows each change through its
// BoardView as it makes it, and each press returns a PressReport once the view shows the outcome.
class MatchingGame {
public:
    // The board as the card set lays it out; nothing chosen, nothing counted. Shows nothing: the
    // window builds its cells in their start state.
    explicit MatchingGame(BoardView& view);

    // Nothing chosen, both counts 0, and both counters show it; the cells stay as they are.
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
    // The task chosen last; nullptr while none is.
    const BoardCell* ChosenTask() const { return CardSet::TaskFor(selectedTag_); }
    // The chosen task while it waits for its answer: chosen and not yet solved. nullptr when no
    // task is chosen, or the one chosen last has been matched.
    const BoardCell* WaitingTask() const
    {
        const BoardCell* task = ChosenTask();
        return task != nullptr && !IsSolved(*task) ? task : nullptr;
    }
    std::int32_t DoneCount() const { return doneCount_; }
    std::int32_t ErrorCount() const { return errorCount_; }

    // What a cell of the card set shows now.
    const CellShown& Shown(const BoardCell& cell) const { return shown_[CardSet::IndexOf(cell)]; }
    std::string_view Caption(const BoardCell& cell) const { return Shown(cell).caption; }
    ColourRole Colour(const BoardCell& cell) const { return Shown(cell).colour; }
    // A task or answer whose pair has been matched since the start: its text is gone.
    bool IsSolved(const BoardCell& cell) const
    {
        return cell.role != CellRole::Blank && Caption(cell).empty();
    }
    // An answer whose last click was a miss, not yet matched since: it shows red.
    bool IsWrong(const BoardCell& cell) const { return Colour(cell) == ColourRole::clRed; }

private:
    void SetCaption(const BoardCell& cell, std::string_view caption);
    void SetColour(const BoardCell& cell, ColourRole colour);
    PressReport Report(PressOutcome outcome, const BoardCell* cell) const;

    BoardView& view_;
    std::array<CellShown, CardSet::kCellCount> shown_{};  // in card-set order
    PairTag selectedTag_ = 0;
    std::int32_t doneCount_ = 0;
    std::int32_t errorCount_ = 0;
};
