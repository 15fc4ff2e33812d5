/*
 * Runs the matching exercise: deals tasks onto the board's fixed cells, judges presses and counts
 * right and wrong answers. The board's geometry comes from CardSet, while each cell's tag and its
 * solved and wrong flags are kept here, indexed by CardSet::indexOf(). Captions and colours are
 * worked out from that state when asked for. State is therefore updated before the view is told,
 * since the view reads it back.
 */
#include "exercise/matching_game.h"

#include <string>

MatchingGame::MatchingGame(BoardView& view, TaskDeal deal) : view_(view), deal_(std::move(deal))
{
    // The parameter hides the method's name, hence this->. It has been moved from by now, so
    // deal() uses deal_.
    this->deal();
}

// Resets the task and answer cells without telling the view; counters and the chosen task are left
// to restart().
void MatchingGame::deal()
{
    tasks_ = deal_ ? deal_() : CardSet::builtInTasks();
    const auto taskCells = CardSet::inReadingOrder(CellRole::Task);
    const auto answerCells = CardSet::inReadingOrder(CellRole::Answer);
    for (std::size_t i = 0; i < taskCells.size(); ++i) {
        cells_[CardSet::indexOf(*taskCells[i])] = {static_cast<PairTag>(i + 1), false, false};
        const auto pair = static_cast<PairTag>(tasks_.answerOrder[i]);
        // answerOrder counts tasks from 0, tags from 1: with 3 in front, the first answer cell
        // gets tag 4 and matches the fourth task cell.
        cells_[CardSet::indexOf(*answerCells[i])] = {pair + 1, false, false};
    }
}

std::string_view MatchingGame::caption(const BoardCell& cell) const
{
    const CellState& s = state(cell);
    if (cell.role == CellRole::Blank || s.solved)
        return {};
    // The text belongs to tasks_, which the next deal replaces, so a returned view must not be
    // kept across it.
    const TaskPair& pair = tasks_.pairs[static_cast<std::size_t>(s.tag - 1)];
    return cell.role == CellRole::Task ? pair.task : pair.answer;
}

ColourRole MatchingGame::colour(const BoardCell& cell) const
{
    const CellState& s = state(cell);
    switch (cell.role) {
    case CellRole::Task: return s.solved ? ColourRole::AnswerFace : ColourRole::TaskFace;
    case CellRole::Answer:
        // Wrong comes before solved: a solved answer pressed wrongly turns red, though its caption
        // stays empty.
        if (s.wrong)
            return ColourRole::Wrong;
        return s.solved ? ColourRole::TaskFace : ColourRole::AnswerFace;
    case CellRole::Blank: break;
    }
    return ColourRole::Background;
}

// Tells the view only of a real difference: a second wrong press on a red answer sends no
// cellChanged(), though press() still counts the error.
void MatchingGame::change(const BoardCell& cell, bool solved, bool wrong)
{
    CellState& s = cells_[CardSet::indexOf(cell)];
    const CellState before = s;
    s.solved = solved;
    s.wrong = wrong;
    // A cell shows its text until solved, and its colour follows from both facts.
    if (s.solved != before.solved || s.wrong != before.wrong)
        view_.cellChanged(cell);
}

// Copies the counters as they stand, so press() calls it after updating them.
PressReport MatchingGame::report(PressOutcome outcome, const BoardCell* cell) const
{
    return {outcome, cell, doneCount_, errorCount_};
}

PressReport MatchingGame::press(const BoardCell& cell)
{
    switch (cell.role) {
    case CellRole::Blank: return report(PressOutcome::NoEffect, &cell);
    case CellRole::Task:
        chosenTask_ = &cell;
        return report(PressOutcome::TaskChosen, &cell);
    case CellRole::Answer: break;
    }
    // With no task chosen, an answer counts as wrong.
    if (chosenTask_ != nullptr && tagOf(*chosenTask_) == tagOf(cell)) {
        change(*chosenTask_, true, false);
        change(cell, true, false);
        ++doneCount_;
        view_.doneCountChanged();
        return report(PressOutcome::RightAnswer, &cell);
    }
    // Keeps the solved flag and leaves the task chosen, so the next answer is judged against the
    // same task.
    change(cell, isSolved(cell), true);
    ++errorCount_;
    view_.errorCountChanged();
    return report(PressOutcome::WrongAnswer, &cell);
}

PressReport MatchingGame::restart()
{
    // What each cell shows now, to tell the view which of them the next exercise changes.
    std::array<std::pair<std::string, ColourRole>, CardSet::kCellCount> before;
    // Captions are copied into strings because deal() replaces the texts they point to.
    for (const BoardCell& cell : CardSet::cells())
        before[CardSet::indexOf(cell)] = {std::string(caption(cell)), colour(cell)};
    // A choice kept from the old exercise would be matched against the new answers.
    chosenTask_ = nullptr;
    const bool doneWas = doneCount_ != 0;
    const bool errorsWere = errorCount_ != 0;
    doneCount_ = 0;
    errorCount_ = 0;
    deal();
    // The view hears of changes only from here on, when counters and cells all belong to the new
    // exercise.
    if (doneWas)
        view_.doneCountChanged();
    if (errorsWere)
        view_.errorCountChanged();
    // Blank cells are left out, as their caption and colour never change.
    for (CellRole role : {CellRole::Task, CellRole::Answer}) {
        for (const BoardCell* cell : CardSet::inReadingOrder(role)) {
            const auto& [shownCaption, shownColour] = before[CardSet::indexOf(*cell)];
            if (shownCaption != caption(*cell) || shownColour != colour(*cell))
                view_.cellChanged(*cell);
        }
    }
    return report(PressOutcome::Restarted, nullptr);
}
