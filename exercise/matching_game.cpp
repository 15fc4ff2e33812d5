/*
 * Each press becomes calls on the view followed by a PressReport carrying the counts as they then
 * stand. SelectTask only stores a tag; TryAnswer compares it with the answer's own, so an answer
 * can be right only after a task was chosen. Start and Restart share ResetState, but Restart alone
 * repaints the cells, from the constant data in CardSet.
 */
#include "exercise/matching_game.h"

#include <array>
#include <charconv>

namespace {

// Plain decimal: no leading zeros, no separators. Counters only grow, but the buffer fits any
// 32-bit value, sign included.
class DecimalText {
public:
    explicit DecimalText(std::int32_t value)
    {
        // The longest value, -2147483648, takes 11 of the 12 characters. to_chars writes no
        // terminating zero, so the length must come from the end pointer.
        const auto result = std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(), value);
        length_ = static_cast<std::size_t>(result.ptr - buffer_.data());
    }
    std::string_view View() const { return {buffer_.data(), length_}; }

private:
    std::array<char, 12> buffer_{};
    std::size_t length_ = 0;
};

// Restart walks each staircase in reading order: row by row, left to right.
template <typename Fn>
void ForEachInReadingOrder(CellRole role, Fn fn)
{
    for (int row = 0; row < CardSet::kRows; ++row)
        for (int column = 0; column < CardSet::kColumns; ++column)
            for (const BoardCell& cell : CardSet::Cells())
                if (cell.role == role && cell.row == row && cell.column == column)
                    fn(cell);
}

}  // namespace

void MatchingGame::ResetState()
{
    // No answer carries tag 0, so until a task is chosen every answer clicked counts as an error.
    selectedTag_ = 0;
    doneCount_ = 0;
    errorCount_ = 0;
    view_.SetDoneText("0");
    view_.SetErrorText("0");
}

void MatchingGame::Start() { ResetState(); }

PressReport MatchingGame::Report(PressOutcome outcome, const BoardCell* cell) const
{
    return {outcome, cell, doneCount_, errorCount_};
}

PressReport MatchingGame::SelectTask(const BoardCell& cell)
{
    if (cell.role != CellRole::Task)
        return Report(PressOutcome::NoEffect, &cell);
    selectedTag_ = cell.tag;
    return Report(PressOutcome::TaskChosen, &cell);
}

PressReport MatchingGame::TryAnswer(const BoardCell& cell)
{
    if (cell.role != CellRole::Answer)
        return Report(PressOutcome::NoEffect, &cell);
    if (cell.tag == selectedTag_) {
        // TaskFor gives nullptr only for a tag no pair carries; an answer's tag is 1 to 6, so the
        // result can be dereferenced.
        const BoardCell* task = CardSet::TaskFor(cell.tag);
        view_.SetCellCaption(*task, "");
        view_.SetCellColour(*task, ColourRole::clInactiveCaption);
        view_.SetCellCaption(cell, "");
        view_.SetCellColour(cell, ColourRole::clBtnFace);
        ++doneCount_;
        view_.SetDoneText(DecimalText(doneCount_).View());
        return Report(PressOutcome::RightAnswer, &cell);
    }
    view_.SetCellColour(cell, ColourRole::clRed);
    ++errorCount_;
    view_.SetErrorText(DecimalText(errorCount_).View());
    return Report(PressOutcome::WrongAnswer, &cell);
}

PressReport MatchingGame::Restart()
{
    // Resetting first makes the report below carry zero for both counts.
    ResetState();
    for (CellRole role : {CellRole::Task, CellRole::Answer})
        ForEachInReadingOrder(role, [&](const BoardCell& cell) {
            view_.SetCellCaption(cell, cell.caption);
        });
    for (CellRole role : {CellRole::Task, CellRole::Answer})
        ForEachInReadingOrder(role, [&](const BoardCell& cell) {
            view_.SetCellColour(cell, cell.startColour);
        });
    return Report(PressOutcome::Restarted, nullptr);
}
