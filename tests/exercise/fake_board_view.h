#pragma once

#include "card_lookup.h"
#include "exercise/board_view.h"
#include "exercise/card_set.h"
#include "exercise/colour_role.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The tests' one BoardView: it shows what a screen would, and learns it as a screen does, from
// the game when told that something changed, and only then. So a change the game fails to tell
// leaves it showing what it showed before. It keeps the cells' texts and colours and the two
// counters' texts and, while recordCalls is set, every notice as a line, for the tests that care
// which notices come.
//
// It reads from a source: the game, or one of the deliberately broken stand-ins of the
// robustness tests (anything with caption, colour, doneCount and errorCount), attached once it
// exists.
class FakeBoardView : public BoardView {
public:
    struct CellState {
        std::string caption;
        ColourRole colour = ColourRole::Background;
        bool operator==(const CellState&) const = default;
    };

    // Reads the whole screen from the source, as the window does when it is built.
    template <typename Source>
    void attach(const Source& source)
    {
        readCell_ = [&source](const BoardCell& cell) {
            return CellState{std::string(source.caption(cell)), source.colour(cell)};
        };
        readDone_ = [&source] { return std::to_string(source.doneCount()); };
        readErrors_ = [&source] { return std::to_string(source.errorCount()); };
        for (const BoardCell& each : CardSet::cells())
            cells_[CardSet::indexOf(each)] = readCell_(each);
        doneText = readDone_();
        errorText = readErrors_();
    }

    void cellChanged(const BoardCell& cell) override
    {
        if (!inCardSet(cell) || cell.role == CellRole::Blank) {
            ++strayCalls;
            return;
        }
        cells_[CardSet::indexOf(cell)] = readCell_(cell);
        record("cell " + std::string(CardLookup::nameOf(cell)));
    }
    void doneCountChanged() override
    {
        doneText = readDone_();
        record("done");
    }
    void errorCountChanged() override
    {
        errorText = readErrors_();
        record("errors");
    }

    const CellState& cell(const BoardCell& cell) const { return cells_[CardSet::indexOf(cell)]; }

    std::string doneText;
    std::string errorText;
    bool recordCalls = true;
    std::vector<std::string> calls;
    // Notices of a blank cell, or of a cell that is not one of the card set's own records: the game
    // must send neither.
    int strayCalls = 0;

private:
    static bool inCardSet(const BoardCell& cell)
    {
        const auto cells = CardSet::cells();
        // Compared as addresses only after the range check, so a foreign record is never indexed.
        return std::less_equal<>()(cells.data(), &cell) &&
               std::less<>()(&cell, cells.data() + cells.size());
    }
    void record(std::string call)
    {
        if (recordCalls)
            calls.push_back(std::move(call));
    }

    std::function<CellState(const BoardCell&)> readCell_;
    std::function<std::string()> readDone_;
    std::function<std::string()> readErrors_;
    std::array<CellState, CardSet::kCellCount> cells_{};
};
