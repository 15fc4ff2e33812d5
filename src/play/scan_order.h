#pragma once

#include "exercise/card_set.h"

#include <array>
#include <vector>

// One thing the scan can highlight: a cell of the board (by its place) or one of the buttons.
struct ScanTarget {
    enum class Kind { Cell, Repeat, Help, Close };
    Kind kind = Kind::Cell;
    int row = 0;  // for a cell
    int column = 0;

    static ScanTarget cellAt(int row, int column) { return {Kind::Cell, row, column}; }
    static ScanTarget button(Kind kind) { return {kind, 0, 0}; }
    bool operator==(const ScanTarget&) const = default;
};

// What the order depends on: what each cell shows, which task is chosen, whether the help is open.
struct ScanBoard {
    struct Cell {
        CellRole role = CellRole::Blank;
        bool hasText = false;
        bool covered = false;  // something (the shown help panel) lies over some of it
        PairTag tag = 0;
    };
    std::array<Cell, CardSet::kCellCount> cells{};  // row by row
    // The chosen task while it still holds its text; 0 when none is.
    PairTag chosenTask = 0;
    bool helpShown = false;

    Cell& at(int row, int column) { return cells[CardSet::gridIndex(row, column)]; }
    const Cell& at(int row, int column) const { return cells[CardSet::gridIndex(row, column)]; }
};

// The order in which a switch's scan visits what can be pressed, laid out for the fewest
// waits and without a trap, a target whose press can only be wrong or undo the pupil's work:
//
//   no task chosen   the tasks that still hold a text (row by row), then "?": an answer
//                    pressed before its task could only be a miss;
//   a task chosen    the answers that still hold a text (its candidates), then the other tasks,
//                    then "?";
//   the game won     "Повторить", then "?".
//
// "Повторить" is there only once every pair is solved: mid-game one press would wipe the pupil's
// work (a teacher restarts with the mouse or the keyboard). "выход" is never in it: one press
// must not end the lesson (the teacher closes the window). While the help is open, "закрыть"
// comes first, then whatever the panel leaves wholly uncovered in the same order; "?" is left out
// then, as pressing it changes nothing.
class ScanOrder {
public:
    explicit ScanOrder(const ScanBoard& board);

    // There is always one: "?", or while the help is open "закрыть".
    ScanTarget first() const { return targets_.front(); }
    // The target after current, round to the first after the last; the first when current is no
    // longer in the order (its text gone, the help closed over it).
    ScanTarget after(const ScanTarget& current) const;
    // Whether current is the last target, after which a round begins again.
    bool isLast(const ScanTarget& current) const { return current == targets_.back(); }

private:
    // Adds the cells of the role that hold a text and lie wholly in view, but the one tagged
    // except.
    void addCells(const ScanBoard& board, CellRole role, PairTag except);

    std::vector<ScanTarget> targets_;
};
