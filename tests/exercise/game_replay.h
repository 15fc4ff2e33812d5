#pragma once

#include "click_steps.h"
#include "exercise/matching_game.h"
#include "fake_board_view.h"
#include "rules_model.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

// The first point where a game and the rules model disagree.
struct Mismatch {
    std::size_t stepsDone;  // steps applied when they first differed; 0 is at start
    std::string what;
};

// What a view shows of a game, and the game's chosen task and counts, next to the model's screen;
// a description of the first difference, or nothing when they agree.
std::optional<std::string> compare(const RulesModel::Game& model, const FakeBoardView& view,
                                   const BoardCell* chosenTask, std::int64_t doneCount,
                                   std::int64_t errorCount);

// What the game itself holds of every task and answer cell (caption, colour, solved, wrong) and
// its chosen task, next to the model's screen.
std::optional<std::string> compareHeld(const RulesModel::Game& model, const MatchingGame& game);

// The model's half of one step: the cell's role and tag come from the model's own table.
void applyToModel(const ClickStep& step, RulesModel::Game& model);

// Starts a fresh game on a fresh view and compares it with the model at start and after every
// step. Game is MatchingGame, or one of the deliberately broken games that prove the comparison
// and the shrinking work.
template <typename Game>
std::optional<Mismatch> replay(const ClickSteps& steps)
{
    FakeBoardView view;
    view.recordCalls = false;
    Game game(view);
    view.attach(game);
    RulesModel::Game model;
    const auto compareAfter = [&](std::size_t done) -> std::optional<Mismatch> {
        if (auto what =
                compare(model, view, game.chosenTask(), game.doneCount(), game.errorCount()))
            return Mismatch{done, *what};
        if constexpr (std::is_same_v<Game, MatchingGame>) {
            if (auto what = compareHeld(model, game))
                return Mismatch{done, *what};
        }
        return std::nullopt;
    };
    if (auto mismatch = compareAfter(0))
        return mismatch;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ClickStep& step = steps[i];
        if (step.kind == ClickStep::Kind::Restart)
            game.restart();
        else
            game.press(*step.cell);
        applyToModel(step, model);
        if (auto mismatch = compareAfter(i + 1))
            return mismatch;
    }
    return std::nullopt;
}

using Replayer = std::function<std::optional<Mismatch>(const ClickSteps&)>;

// From a failing sequence, a shorter one that still fails: first the prefix up to the first
// difference, then steps dropped, in halving chunks down to single steps, for as long as the
// rest still fails. No single step of the result can be left out.
ClickSteps shrink(ClickSteps failing, const Replayer& replay);
