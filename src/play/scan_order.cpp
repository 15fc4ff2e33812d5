/*
 * Lays out the scan's targets once from a board snapshot; a changed board needs a new ScanOrder.
 * Targets compare by value, so one taken from an earlier order can be looked up in a later one.
 */
#include "play/scan_order.h"

#include <algorithm>

ScanOrder::ScanOrder(const ScanBoard& board)
{
    using Kind = ScanTarget::Kind;
    if (board.helpShown)
        targets_.push_back(ScanTarget::button(Kind::Close));
    if (board.chosenTask != 0)
        addCells(board, CellRole::Answer, 0);
    // Won once no task holds a text, covered or not.
    const bool won = std::ranges::none_of(board.cells, [](const ScanBoard::Cell& cell) {
        return cell.role == CellRole::Task && cell.hasText;
    });
    // With no task chosen the tag is 0, which leaves no task out.
    addCells(board, CellRole::Task, board.chosenTask);
    if (won)
        targets_.push_back(ScanTarget::button(Kind::Repeat));
    // Either this or Close above is added, so the list is never empty and front() and back() stay
    // valid.
    if (!board.helpShown)
        targets_.push_back(ScanTarget::button(Kind::Help));
}

void ScanOrder::addCells(const ScanBoard& board, CellRole role, PairTag except)
{
    for (int row = 0; row < CardSet::kRows; ++row) {
        for (int column = 0; column < CardSet::kColumns; ++column) {
            const ScanBoard::Cell& cell = board.at(row, column);
            if (cell.role == role && cell.hasText && !cell.covered &&
                (except == 0 || cell.tag != except))
                targets_.push_back(ScanTarget::cellAt(row, column));
        }
    }
}

ScanTarget ScanOrder::after(const ScanTarget& current) const
{
    const auto found = std::ranges::find(targets_, current);
    // Tested in this order because std::next must not be applied to end().
    if (found == targets_.end() || std::next(found) == targets_.end())
        return targets_.front();
    return *std::next(found);
}
