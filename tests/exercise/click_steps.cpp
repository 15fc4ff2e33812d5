/*
 * Produces repeatable click sequences for the game and writes them as text. randomSteps() draws
 * weighted steps from a seeded generator and takes its cells from a table built once out of the
 * rules model's names; the describe() functions turn steps into numbered lines.
 */
#include "card_lookup.h"
#include "click_steps.h"

#include "rules_model.h"

#include <random>

namespace {

// The board's cells by kind, looked up once by the names of the rules model.
struct CellsByKind {
    std::vector<const BoardCell*> tasks;    // by tag - 1
    std::vector<const BoardCell*> answers;  // by tag - 1
    std::vector<const BoardCell*> blanks;

    CellsByKind()
    {
        // Both lists grow together, so one index gives a task and its own answer; randomSteps()
        // relies on this.
        for (const RulesModel::Pair& pair : RulesModel::kPairs) {
            tasks.push_back(CardLookup::findByName(pair.taskName));
            answers.push_back(CardLookup::findByName(pair.answerName));
        }
        for (const char* name : RulesModel::kBlankNames)
            blanks.push_back(CardLookup::findByName(name));
    }
};

const CellsByKind& boardCells()
{
    // Built on the first call and shared by later ones.
    static const CellsByKind cells;
    return cells;
}

}  // namespace

std::string describe(const ClickStep& step)
{
    if (step.kind == ClickStep::Kind::Restart)
        return "Restart()";
    // A press without a cell is still described, as "Press(null)".
    const std::string name =
        step.cell ? std::string(CardLookup::nameOf(*step.cell)) : std::string("null");
    return "Press(" + name + ")";
}

std::string describe(const ClickSteps& steps)
{
    std::string text;
    for (std::size_t i = 0; i < steps.size(); ++i)
        text += "  " + std::to_string(i + 1) + ". " + describe(steps[i]) + "\n";
    return text;
}

ClickSteps randomSteps(std::uint32_t seed, std::size_t count, const StepMix& mix)
{
    // mt19937 and plain modulo: both fully defined, unlike the standard distributions, whose
    // results may differ between library versions.
    std::mt19937 random(seed);
    // n must not be zero. Each call uses up one number, so adding, dropping or reordering calls
    // changes the later steps for a given seed.
    const auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::size_t total = mix.task + mix.answer + mix.blank + mix.restart;
    const CellsByKind& cells = boardCells();

    ClickSteps steps;
    steps.reserve(count);
    // Drawn before the first step, so that an answer click has a task to refer to even if no task
    // was pressed yet.
    std::size_t lastTask = below(CardSet::kPairs);
    while (steps.size() < count) {
        // The weights lie end to end, and each is subtracted once passed. With weights 4, 3, 2, 1
        // a draw of 8 becomes 4, then 1, which is below 2: a blank. A draw of 9 ends as 2 and
        // falls through to Restart.
        auto draw = below(total);
        if (draw < mix.task) {
            lastTask = below(CardSet::kPairs);
            steps.push_back({ClickStep::Kind::Press, cells.tasks[lastTask]});
            continue;
        }
        draw -= mix.task;
        if (draw < mix.answer) {
            // The other half picks among all six and may hit the same answer again, so it matches
            // lastTask in 7 of 12 cases.
            const std::size_t answer = below(2) == 0 ? lastTask : below(CardSet::kPairs);
            steps.push_back({ClickStep::Kind::Press, cells.answers[answer]});
            continue;
        }
        draw -= mix.answer;
        if (draw < mix.blank) {
            steps.push_back({ClickStep::Kind::Press, cells.blanks[below(cells.blanks.size())]});
            continue;
        }
        steps.push_back({ClickStep::Kind::Restart, nullptr});
    }
    return steps;
}
