/*
 * Compares a played game with the rules model and cuts a failing click sequence down to a short
 * one. After each step, a replay moves the model on with applyToModel, then asks compare what the
 * view shows and, for the real game, compareHeld what the game itself holds. Both stop at the
 * first difference and return it as text, which the replay pairs with the number of steps done.
 * That number drives shrink, which cuts each failing sequence there and replays ever shorter
 * candidates. No state is kept between calls.
 */
#include "card_lookup.h"
#include "game_replay.h"

#include "colour_name.h"

#include <algorithm>
#include <sstream>

namespace {

// Takes the model's look or the view's cell state alike, since both have a caption and a colour.
template <typename Look>
std::string show(const Look& look)
{
    return "\"" + look.caption + "\" in " + colourName(look.colour);
}

std::optional<std::string> compareCell(const char* role, PairTag tag, const char* name,
                                       const RulesModel::CellLook& expected,
                                       const FakeBoardView& view)
{
    const BoardCell* cell = CardLookup::findByName(name);
    if (cell == nullptr)
        return std::string("the card set has no cell ") + name;
    const FakeBoardView::CellState& seen = view.cell(*cell);
    if (seen.caption == expected.caption && seen.colour == expected.colour)
        return std::nullopt;
    std::ostringstream what;
    what << name << " (" << role << " " << tag << ") shows " << show(seen) << ", the rules say "
         << show(expected);
    return what.str();
}

// One T is deduced from both values, so a caller must pass the same type on each side.
template <typename T>
std::optional<std::string> compareValue(const char* what, const T& seen, const T& expected)
{
    if (seen == expected)
        return std::nullopt;
    std::ostringstream text;
    text << what << " is " << seen << ", the rules say " << expected;
    return text.str();
}

}  // namespace

std::optional<std::string> compare(const RulesModel::Game& model, const FakeBoardView& view,
                                   const BoardCell* chosenTask, std::int64_t doneCount,
                                   std::int64_t errorCount)
{
    // Checked first because the view only counts a stray notice and changes no cell, so the
    // comparisons below would not reveal it.
    if (view.strayCalls != 0)
        return "the game told a change of a blank cell, or of a cell that is not the card set's";
    const RulesModel::Screen& expected = model.seen();
    for (const RulesModel::Pair& pair : RulesModel::kPairs) {
        // Tags start at 1 and the screen's arrays at 0: pair 1 is at index 0.
        const auto i = static_cast<std::size_t>(pair.tag - 1);
        if (auto what = compareCell("task", pair.tag, pair.taskName, expected.tasks[i], view))
            return what;
        if (auto what =
                compareCell("answer", pair.tag, pair.answerName, expected.answers[i], view))
            return what;
    }
    if (auto what = compareValue("the done counter's text", view.doneText, expected.doneText))
        return what;
    if (auto what = compareValue("the error counter's text", view.errorText, expected.errorText))
        return what;
    // No chosen task becomes tag 0, so having none is compared like any other choice.
    const PairTag chosenTag =
        chosenTask != nullptr ? RulesModel::taskTag(CardLookup::nameOf(*chosenTask)) : 0;
    if (auto what = compareValue("the chosen task's tag", chosenTag, expected.selectedTag))
        return what;
    if (auto what = compareValue("the done count", doneCount, model.doneCount()))
        return what;
    return compareValue("the error count", errorCount, model.errorCount());
}

std::optional<std::string> compareHeld(const RulesModel::Game& model, const MatchingGame& game)
{
    const RulesModel::Screen& expected = model.seen();
    for (const RulesModel::Pair& pair : RulesModel::kPairs) {
        const auto i = static_cast<std::size_t>(pair.tag - 1);
        for (const auto& [name, look] : {std::pair{pair.taskName, expected.tasks[i]},
                                         std::pair{pair.answerName, expected.answers[i]}}) {
            const BoardCell* cell = CardLookup::findByName(name);
            if (cell == nullptr)
                return std::string("the card set has no cell ") + name;
            // Solved: the pair matched, which the rules show as the text gone; wrong: red.
            const bool solved = look.caption.empty();
            // Independent of solved: an answer matched and then missed is empty and red, so both
            // are expected to be true.
            const bool wrong = look.colour == ColourRole::Wrong;
            if (game.caption(*cell) != look.caption || game.colour(*cell) != look.colour ||
                game.isSolved(*cell) != solved || game.isWrong(*cell) != wrong) {
                std::ostringstream what;
                what << "the game holds " << name << " as \"" << game.caption(*cell) << "\" in "
                     << colourName(game.colour(*cell)) << (game.isSolved(*cell) ? ", solved" : "")
                     << (game.isWrong(*cell) ? ", wrong" : "") << "; the rules say "
                     << show(look);
                return what.str();
            }
        }
    }
    return std::nullopt;
}

void applyToModel(const ClickStep& step, RulesModel::Game& model)
{
    // Returns before step.cell is dereferenced, so a Restart step needs no cell.
    if (step.kind == ClickStep::Kind::Restart) {
        model.restart();
        return;
    }
    // By the model's own table: a task is chosen, an answer tried, a blank does nothing.
    const std::string_view name = CardLookup::nameOf(*step.cell);
    // A tag of 0 means the name is not in that role, so a blank falls through both tests.
    if (const PairTag tag = RulesModel::taskTag(name))
        model.selectTask(tag);
    else if (const PairTag answer = RulesModel::answerTag(name))
        model.tryAnswer(answer);
}

// Relies on replay giving the same result for the same steps. Throughout the loop, failing ends at
// the step where its first difference shows.
ClickSteps shrink(ClickSteps failing, const Replayer& replay)
{
    const auto truncate = [](ClickSteps& steps, const Mismatch& mismatch) {
        steps.resize(mismatch.stepsDone);
    };
    if (auto mismatch = replay(failing))
        truncate(failing, *mismatch);
    else
        return failing;  // it does not fail: nothing to shrink

    // Drop chunks of steps, halving the chunk whenever no chunk of its size can go; a pass that
    // dropped something is tried again at the same size.
    std::size_t chunk = std::max<std::size_t>(failing.size() / 2, 1);
    while (true) {
        bool dropped = false;
        // No increment here: after a drop the following steps slide into place at start, so only a
        // failed attempt moves on.
        for (std::size_t start = 0; start < failing.size();) {
            ClickSteps candidate = failing;
            // The last chunk may be short: 7 steps in chunks of 3 are tried as 0-3, 3-6 and 6-7.
            const std::size_t end = std::min(start + chunk, candidate.size());
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                            candidate.begin() + static_cast<std::ptrdiff_t>(end));
            // Any difference counts, even another than the one the sequence began with.
            if (auto mismatch = replay(candidate)) {
                truncate(candidate, *mismatch);
                failing = std::move(candidate);
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (dropped) {
            // Keeps the chunk to at most half of what is left: with a chunk of 500 and 12 steps
            // remaining, it becomes 6.
            chunk = std::min(chunk, std::max<std::size_t>(failing.size() / 2, 1));
            continue;
        }
        // A whole pass of single steps dropped nothing, which is what proves that each remaining
        // step is needed.
        if (chunk == 1)
            break;
        chunk /= 2;
    }
    return failing;
}
