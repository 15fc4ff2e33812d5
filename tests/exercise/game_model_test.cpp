// Long random click sequences on the real game, checked step by step against the rules model.

#include "card_lookup.h"
#include "click_steps.h"
#include "exercise/matching_game.h"
#include "game_replay.h"
#include "rules_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The seeds are fixed so that every run replays the same sequences; each one runs in its own
// ctest case, named after it.
constexpr std::uint32_t kFirstSeed = 1;
constexpr std::uint32_t kSeedCount = 20;
constexpr std::size_t kStepsPerSeed = 10000;
static_assert(kSeedCount * kStepsPerSeed >= 100000, "at least 100,000 steps in all");

// Four mixes in turn: no Restart at all, so the counters climb into the thousands; rare and
// common restarts; and one where Restart is a third of all steps.
constexpr std::array<StepMix, 4> kMixes{{
    {30, 45, 10, 0},
    {30, 45, 10, 1},
    {30, 45, 10, 5},
    {20, 40, 10, 30},
}};

const StepMix& mixFor(std::uint32_t seed) { return kMixes[seed % kMixes.size()]; }

// Matches, misses and restarts of a sequence, as the model counts them: shows that a seed
// exercised what it should.
struct RunFigures {
    std::int64_t matches = 0;
    std::int64_t misses = 0;
    std::int64_t restarts = 0;
    std::int64_t highestDone = 0;
    std::int64_t highestErrors = 0;
};

RunFigures figuresOf(const ClickSteps& steps)
{
    RunFigures figures;
    RulesModel::Game model;
    for (const ClickStep& step : steps) {
        const std::int64_t done = model.doneCount();
        const std::int64_t errors = model.errorCount();
        applyToModel(step, model);
        figures.matches += model.doneCount() > done ? 1 : 0;
        figures.misses += model.errorCount() > errors ? 1 : 0;
        figures.restarts += step.kind == ClickStep::Kind::Restart ? 1 : 0;
        figures.highestDone = std::max(figures.highestDone, model.doneCount());
        figures.highestErrors = std::max(figures.highestErrors, model.errorCount());
    }
    return figures;
}

// Runs a sequence; on a difference, reports the seed, the step, and the shortest failing
// sequence the shrinker finds.
template <typename Game>
void expectAgreement(std::uint32_t seed, const ClickSteps& steps)
{
    const auto mismatch = replay<Game>(steps);
    if (!mismatch)
        return;
    const ClickSteps shortest = shrink(steps, replay<Game>);
    const auto shortMismatch = replay<Game>(shortest);
    ADD_FAILURE() << "seed " << seed << ": the game and the rules differ after step "
                  << mismatch->stepsDone << " of " << steps.size() << ": " << mismatch->what
                  << "\nShortest failing sequence found (" << shortest.size() << " steps):\n"
                  << describe(shortest) << "which ends in: "
                  << (shortMismatch ? shortMismatch->what : std::string("(no longer fails)"));
}

TEST(RulesModelTest, KnowsEveryCellOfTheBoard)
{
    // The model names all 25 cells; the random steps look them up in the card set by those names.
    for (const RulesModel::Pair& pair : RulesModel::kPairs) {
        const BoardCell* task = CardLookup::findByName(pair.taskName);
        const BoardCell* answer = CardLookup::findByName(pair.answerName);
        ASSERT_NE(task, nullptr) << pair.taskName;
        ASSERT_NE(answer, nullptr) << pair.answerName;
        EXPECT_EQ(task->role, CellRole::Task) << pair.taskName;
        EXPECT_EQ(answer->role, CellRole::Answer) << pair.answerName;
    }
    for (const char* name : RulesModel::kBlankNames) {
        const BoardCell* blank = CardLookup::findByName(name);
        ASSERT_NE(blank, nullptr) << name;
        EXPECT_EQ(blank->role, CellRole::Blank) << name;
    }
}

class RandomClicks : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomClicks, RealGameShowsWhatTheRulesSayAfterEveryStep)
{
    const std::uint32_t seed = GetParam();
    const StepMix& mix = mixFor(seed);
    const ClickSteps steps = randomSteps(seed, kStepsPerSeed, mix);
    const RunFigures figures = figuresOf(steps);
    std::cout << "seed " << seed << ": " << steps.size() << " steps (mix " << mix.task << "/"
              << mix.answer << "/" << mix.blank << "/" << mix.restart << "): " << figures.matches
              << " matches, " << figures.misses << " misses, " << figures.restarts
              << " restarts; counters reached " << figures.highestDone << " and "
              << figures.highestErrors << "\n";
    expectAgreement<MatchingGame>(seed, steps);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomClicks,
                         ::testing::Range(kFirstSeed, kFirstSeed + kSeedCount),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

// Deliberately broken games, each wrong in one way that a pupil could see. They prove that the
// comparison notices the fault and that the shrinker brings it down to the few steps that show it.
// Each wraps the real game and overrides what it breaks; what it shows differently it tells the
// view, as a game does.
class WrappedGame {
public:
    explicit WrappedGame(BoardView& view) : view_(view), game_(view) {}
    virtual ~WrappedGame() = default;
    virtual void press(const BoardCell& cell) { game_.press(cell); }
    virtual void restart() { game_.restart(); }
    virtual std::string_view caption(const BoardCell& cell) const { return game_.caption(cell); }
    virtual ColourRole colour(const BoardCell& cell) const { return game_.colour(cell); }
    virtual std::int32_t doneCount() const { return game_.doneCount(); }
    virtual std::int32_t errorCount() const { return game_.errorCount(); }
    const BoardCell* chosenTask() const { return game_.chosenTask(); }

protected:
    BoardView& view_;
    MatchingGame game_;
};

// Restart forgets the counters and the board but keeps the chosen task.
class ChoiceSurvivesRestart : public WrappedGame {
public:
    using WrappedGame::WrappedGame;
    void press(const BoardCell& cell) override
    {
        game_.press(cell);
        if (cell.role == CellRole::Task)
            chosen_ = &cell;
    }
    void restart() override
    {
        game_.restart();
        if (chosen_ != nullptr)
            game_.press(*chosen_);
    }

private:
    const BoardCell* chosen_ = nullptr;
};

// Restart leaves the answers red that were missed since the last one.
class RedSurvivesRestart : public WrappedGame {
public:
    using WrappedGame::WrappedGame;
    void press(const BoardCell& cell) override
    {
        const std::int32_t errors = game_.errorCount();
        game_.press(cell);
        if (game_.errorCount() > errors && std::ranges::find(red_, &cell) == red_.end())
            red_.push_back(&cell);
    }
    void restart() override
    {
        stale_ = std::move(red_);
        red_.clear();
        game_.restart();
        for (const BoardCell* cell : stale_)
            view_.cellChanged(*cell);
    }
    ColourRole colour(const BoardCell& cell) const override
    {
        return std::ranges::find(stale_, &cell) != stale_.end() ? ColourRole::Wrong
                                                               : game_.colour(cell);
    }

private:
    std::vector<const BoardCell*> red_;
    std::vector<const BoardCell*> stale_;
};

// A match clears the answer's text but the task keeps its own.
class MatchKeepsTaskText : public WrappedGame {
public:
    using WrappedGame::WrappedGame;
    std::string_view caption(const BoardCell& cell) const override
    {
        if (cell.role == CellRole::Task && game_.isSolved(cell))
            return cell.caption;
        return game_.caption(cell);
    }
};

// The error counter shows only its last digit.
class ErrorTextShowsLastDigit : public WrappedGame {
public:
    using WrappedGame::WrappedGame;
    std::int32_t errorCount() const override { return game_.errorCount() % 10; }
};

// The done counter stops at 9.
class DoneTextStopsAtNine : public WrappedGame {
public:
    using WrappedGame::WrappedGame;
    std::int32_t doneCount() const override { return std::min(game_.doneCount(), 9); }
};

struct BrokenGame {
    const char* name;
    Replayer replay;
    std::size_t shortestAtLeast;  // the fewest steps that can show the fault
    std::size_t shortestAtMost;   // the most a sequence can have with no step to spare
};

void PrintTo(const BrokenGame& broken, std::ostream* os) { *os << broken.name; }

const BrokenGame kBrokenGames[] = {
    {"ChoiceSurvivesRestart", replay<ChoiceSurvivesRestart>, 2, 2},      // task, Restart
    {"RedSurvivesRestart", replay<RedSurvivesRestart>, 2, 2},            // miss, Restart
    {"MatchKeepsTaskText", replay<MatchKeepsTaskText>, 2, 2},            // task, its answer
    {"ErrorTextShowsLastDigit", replay<ErrorTextShowsLastDigit>, 10, 10},  // ten misses
    // Ten matches and the tasks they need: one task for all ten, or a new one before each.
    {"DoneTextStopsAtNine", replay<DoneTextStopsAtNine>, 11, 20},
};

class BrokenGameTest : public ::testing::TestWithParam<BrokenGame> {};

TEST_P(BrokenGameTest, IsCaughtAndShrunkToTheStepsThatShowTheFault)
{
    const BrokenGame& broken = GetParam();
    const ClickSteps steps = randomSteps(7, 3000, {30, 45, 10, 2});
    ASSERT_TRUE(broken.replay(steps).has_value()) << "the comparison missed the fault";

    const ClickSteps shortest = shrink(steps, broken.replay);
    const std::optional<Mismatch> mismatch = broken.replay(shortest);
    if (!mismatch.has_value())
        FAIL() << "the shortened steps no longer show the fault:\n" << describe(shortest);
    EXPECT_GE(shortest.size(), broken.shortestAtLeast) << describe(shortest);
    EXPECT_LE(shortest.size(), broken.shortestAtMost) << describe(shortest);
    // The fault shows at the last step, and no single step can be left out.
    EXPECT_EQ(mismatch->stepsDone, shortest.size());
    for (std::size_t i = 0; i < shortest.size(); ++i) {
        ClickSteps fewer = shortest;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_FALSE(broken.replay(fewer).has_value())
            << "step " << i + 1 << " could still go:\n" << describe(shortest);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenGameTest, ::testing::ValuesIn(kBrokenGames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
