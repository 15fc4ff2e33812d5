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
    for (const BoardCell* cell : CardSet::RowByRow())
        if (cell->role == role)
            fn(*cell);
}

}  // namespace

MatchingGame::MatchingGame(BoardView& view) : view_(view)
{
    for (const BoardCell& cell : CardSet::Cells())
        shown_[CardSet::IndexOf(cell)] = {cell.caption, cell.startColour};
}

void MatchingGame::SetCaption(const BoardCell& cell, std::string_view caption)
{
    shown_[CardSet::IndexOf(cell)].caption = caption;
    view_.SetCellCaption(cell, caption);
}

void MatchingGame::SetColour(const BoardCell& cell, ColourRole colour)
{
    shown_[CardSet::IndexOf(cell)].colour = colour;
    view_.SetCellColour(cell, colour);
}

void MatchingGame::Start()
{
    selectedTag_ = 0;
    doneCount_ = 0;
    errorCount_ = 0;
    view_.SetDoneText("0");
    view_.SetErrorText("0");
}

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
        const BoardCell& task = *CardSet::TaskFor(cell.tag);
        SetCaption(task, "");
        SetColour(task, ColourRole::clInactiveCaption);
        SetCaption(cell, "");
        SetColour(cell, ColourRole::clBtnFace);
        ++doneCount_;
        view_.SetDoneText(DecimalText(doneCount_).View());
        return Report(PressOutcome::RightAnswer, &cell);
    }
    SetColour(cell, ColourRole::clRed);
    ++errorCount_;
    view_.SetErrorText(DecimalText(errorCount_).View());
    return Report(PressOutcome::WrongAnswer, &cell);
}

PressReport MatchingGame::Restart()
{
    Start();
    for (CellRole role : {CellRole::Task, CellRole::Answer})
        ForEachInReadingOrder(role, [&](const BoardCell& cell) { SetCaption(cell, cell.caption); });
    for (CellRole role : {CellRole::Task, CellRole::Answer})
        ForEachInReadingOrder(role,
                              [&](const BoardCell& cell) { SetColour(cell, cell.startColour); });
    return Report(PressOutcome::Restarted, nullptr);
}
