#include "case_name.h"
#include "exercise/card_set.h"
#include "exercise/task_dealer.h"
#include "written_division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Pairs and sets as a failed expectation shows them: the pairs in task-cell order, then the
// answer order.
static void PrintTo(const TaskPair& pair, std::ostream* out)
{
    *out << "\"" << pair.task << "\" = \"" << pair.answer << "\"";
}

static void PrintTo(const TaskSet& set, std::ostream* out)
{
    for (const TaskPair& pair : set.pairs) {
        PrintTo(pair, out);
        *out << "; ";
    }
    *out << "answers of pairs";
    for (const int pair : set.answerOrder)
        *out << " " << pair;
}

namespace {

using WrittenDivision::Number;

// The sets a level deals for many seeds: the variants a teacher can give, and clock readings.
struct Sequence {
    std::uint64_t seed;
    std::vector<TaskSet> sets;  // the set at start, then one per restart
};

constexpr int kSetsPerSeed = 4;

std::vector<std::uint64_t> sampleSeeds()
{
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t variant = 1; variant <= 9999; ++variant)
        seeds.push_back(variant);
    for (std::uint64_t i = 0; i < 100; ++i)
        seeds.push_back(1'767'225'600'000'000'000U + i * 1'000'003U);  // nanoseconds since 1970
    seeds.push_back(0);
    seeds.push_back(UINT64_MAX);
    return seeds;
}

const std::vector<Sequence>& sample(TaskLevel level)
{
    static std::map<TaskLevel, std::vector<Sequence>> samples;
    auto [it, isNew] = samples.try_emplace(level);
    if (isNew) {
        for (const std::uint64_t seed : sampleSeeds()) {
            TaskDealer dealer(level, seed);
            std::vector<TaskSet> sets;
            sets.reserve(kSetsPerSeed);
            for (int i = 0; i < kSetsPerSeed; ++i)
                sets.push_back(dealer.next());
            it->second.push_back({seed, std::move(sets)});
        }
    }
    return it->second;
}

// Reports the first few problems of a sweep over many sets, and how many there were in all.
class Findings {
public:
    Findings() = default;
    Findings(const Findings&) = delete;
    Findings& operator=(const Findings&) = delete;
    ~Findings()
    {
        if (count_ > kShown)
            ADD_FAILURE() << count_ << " problems in all";
    }
    // The problem, written out of its parts.
    template <typename... Parts>
    void add(const Parts&... parts)
    {
        if (++count_ > kShown)
            return;
        std::string problem;
        ((problem += parts), ...);
        ADD_FAILURE() << problem;
    }

private:
    static constexpr int kShown = 8;
    int count_ = 0;
};

std::string nameOf(const Sequence& sequence, std::size_t set)
{
    return "seed " + std::to_string(sequence.seed) + ", set " + std::to_string(set);
}

std::string quoted(const TaskPair& pair)
{
    return "\"" + pair.task + "\" = \"" + pair.answer + "\"";
}

// Calls check(where, set) for every set of the level's sample.
template <typename Check>
void forEachSet(TaskLevel level, Check check)
{
    for (const Sequence& sequence : sample(level))
        for (std::size_t i = 0; i < sequence.sets.size(); ++i)
            check(nameOf(sequence, i), sequence.sets[i]);
}

bool isPowerOfTen(Number number)
{
    while (number.digits % 10 == 0 && number.digits > 0)
        number.digits /= 10;
    return number.digits == 1;
}

// What is wrong with a pair as the drill shows it, whatever its level; empty if nothing.
std::string problemWith(const TaskPair& pair)
{
    if (std::max(pair.task.size(), pair.answer.size()) > TaskDealer::kLongestText)
        return "longer than " + std::to_string(TaskDealer::kLongestText) + " characters";
    std::string why;
    const auto division = WrittenDivision::readDivision(pair.task, &why);
    const auto quotient = division ? WrittenDivision::readNumber(pair.answer, &why) : std::nullopt;
    if (!quotient)
        return why;
    if (division->dividend.places == 0)
        return "a whole dividend";
    if (isPowerOfTen(division->divisor))
        return "a divisor that only moves the comma";
    const auto exact = WrittenDivision::isExactQuotient(*division, *quotient);
    if (!exact)
        return "too long to check";
    if (!*exact)
        return "not the exact quotient";
    if (!WrittenDivision::isWithin(*quotient, {1, 2}, {100, 0}))
        return "a quotient outside 0,01 to 100";
    return {};
}

Number divisorOf(const TaskPair& pair)
{
    std::string why;
    return WrittenDivision::readDivision(pair.task, &why).value_or(WrittenDivision::Division{})
        .divisor;
}

// A level as the teacher chooses it, and the divisors its sets hold.
struct LevelCase {
    const char* name;
    TaskLevel level;
    int leastPlaces;  // digits after the divisor's comma
    int mostPlaces;
    bool mixes;  // every set holds divisors of one digit after the comma and of two or three
};

const LevelCase kLevels[] = {
    {"Mixed", TaskLevel::Mixed, 1, 3, true},
    {"WholeDivisor", TaskLevel::WholeDivisor, 0, 0, false},
    {"OneDecimal", TaskLevel::OneDecimal, 1, 1, false},
    {"TwoOrThreeDecimals", TaskLevel::TwoOrThreeDecimals, 2, 3, false},
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class DealtSets : public ::testing::TestWithParam<LevelCase> {};

INSTANTIATE_TEST_SUITE_P(Levels, DealtSets, ::testing::ValuesIn(kLevels), CaseName());

// Every task divides a decimal fraction exactly: the answer times the divisor gives the dividend,
// checked in whole numbers read back from the texts. Every number is written as the board writes
// it, no text is longer than the built-in longest, no divisor only moves the comma and every
// quotient is between 0,01 and 100.
TEST_P(DealtSets, EveryPairIsAnExactDivisionWrittenAsTheBoardWritesIt)
{
    Findings findings;
    forEachSet(GetParam().level, [&](const std::string& where, const TaskSet& set) {
        for (const TaskPair& pair : set.pairs)
            if (const std::string problem = problemWith(pair); !problem.empty())
                findings.add(where, ": ", quoted(pair), ": ", problem);
    });
}

TEST_P(DealtSets, DivisorsAreOfTheLevel)
{
    const LevelCase& level = GetParam();
    Findings findings;
    forEachSet(level.level, [&](const std::string& where, const TaskSet& set) {
        std::set<bool> oneDigitAfterTheComma;
        for (const TaskPair& pair : set.pairs) {
            const Number divisor = divisorOf(pair);
            if (divisor.places < level.leastPlaces || divisor.places > level.mostPlaces)
                findings.add(where, ": ", quoted(pair), ": a divisor of another level");
            if (divisor.places == 0 && (divisor.digits < 2 || divisor.digits > 9))
                findings.add(where, ": ", quoted(pair), ": a whole divisor outside 2 to 9");
            oneDigitAfterTheComma.insert(divisor.places == 1);
        }
        if (level.mixes && oneDigitAfterTheComma.size() != 2)
            findings.add(where, ": the two kinds of divisor not mixed");
    });
}

TEST_P(DealtSets, SixDifferentTasksAndSixDifferentQuotients)
{
    Findings findings;
    forEachSet(GetParam().level, [&](const std::string& where, const TaskSet& set) {
        std::set<std::string> tasks;
        std::set<std::string> answers;
        for (const TaskPair& pair : set.pairs) {
            if (!tasks.insert(pair.task).second)
                findings.add(where, ": \"", pair.task, "\" twice");
            if (!answers.insert(pair.answer).second)
                findings.add(where, ": the answer \"", pair.answer, "\" twice");
        }
    });
}

// Where an answer stands tells nothing: over many sets every answer cell shows every pair's
// answer about equally often, and a restart deals the answers in another order.
TEST_P(DealtSets, AnswersStandInEveryOrder)
{
    constexpr int kPairs = TaskSet::kPairs;
    std::array<std::array<int, kPairs>, kPairs> timesShown{};  // [answer cell][pair]
    int sets = 0;
    int sameAsBefore = 0;
    Findings findings;
    for (const Sequence& sequence : sample(GetParam().level)) {
        for (std::size_t i = 0; i < sequence.sets.size(); ++i) {
            const auto& order = sequence.sets[i].answerOrder;
            auto sorted = order;
            std::ranges::sort(sorted);
            if (sorted != std::array<int, kPairs>{0, 1, 2, 3, 4, 5}) {
                findings.add(nameOf(sequence, i), ": the answer order is no order of the six");
                continue;
            }
            for (int cell = 0; cell < kPairs; ++cell)
                ++timesShown[cell][order[cell]];
            ++sets;
            sameAsBefore += i > 0 && order == sequence.sets[i - 1].answerOrder;
        }
    }
    const double even = double(sets) / kPairs;
    for (int cell = 0; cell < kPairs; ++cell) {
        for (int pair = 0; pair < kPairs; ++pair) {
            SCOPED_TRACE("answer cell " + std::to_string(cell) + ", pair " + std::to_string(pair));
            EXPECT_GT(timesShown[cell][pair], 0.85 * even);
            EXPECT_LT(timesShown[cell][pair], 1.15 * even);
        }
    }
    // One order in 720 is the one before by chance.
    EXPECT_LT(sameAsBefore, sets / 100);
}

// The kinds of task are spread over the task cells: no cell always holds a small quotient or a
// large one, and with mixed levels no cell always holds the same kind of divisor.
TEST_P(DealtSets, EveryKindOfTaskInEveryTaskCell)
{
    constexpr int kPairs = TaskSet::kPairs;
    std::array<std::set<std::string>, kPairs> kinds;
    forEachSet(GetParam().level, [&](const std::string&, const TaskSet& set) {
        for (int cell = 0; cell < kPairs; ++cell) {
            const TaskPair& pair = set.pairs[cell];
            std::string why;
            const Number quotient =
                WrittenDivision::readNumber(pair.answer, &why).value_or(Number{});
            if (WrittenDivision::isWithin(quotient, {0, 0}, {99, 2}))
                kinds[cell].insert("quotient below 1");
            if (WrittenDivision::isWithin(quotient, {10, 0}, {100, 0}))
                kinds[cell].insert("quotient from 10");
            kinds[cell].insert("divisor of " + std::to_string(divisorOf(pair).places) + " places");
        }
    });
    const LevelCase& level = GetParam();
    for (int cell = 0; cell < kPairs; ++cell) {
        SCOPED_TRACE("task cell " + std::to_string(cell));
        EXPECT_TRUE(kinds[cell].contains("quotient below 1"));
        EXPECT_TRUE(kinds[cell].contains("quotient from 10"));
        for (int places = level.leastPlaces; places <= level.mostPlaces; ++places)
            EXPECT_TRUE(kinds[cell].contains("divisor of " + std::to_string(places) + " places"))
                << places;
    }
}

TEST_P(DealtSets, OneSeedDealsOneSequence)
{
    for (const std::uint64_t seed : {1U, 17U, 9999U}) {
        TaskDealer first(GetParam().level, seed);
        TaskDealer second(GetParam().level, seed);
        TaskSet before = first.next();
        EXPECT_EQ(before, second.next()) << seed;
        for (int restart = 1; restart <= 30; ++restart) {
            const TaskSet set = first.next();
            EXPECT_EQ(set, second.next()) << seed << ", restart " << restart;
            EXPECT_NE(set.pairs, before.pairs) << seed << ", restart " << restart;
            before = set;
        }
    }
}

// Each variant a teacher can give deals a start of its own, and so does every level.
TEST_P(DealtSets, EveryVariantDealsItsOwnSets)
{
    std::map<std::string, int> firstVariant;  // the start's tasks, and the variant that dealt them
    for (int variant = 1; variant <= 9999; ++variant) {
        std::string tasks;
        const TaskSet start = TaskDealer(GetParam().level, variant).next();
        for (const TaskPair& pair : start.pairs)
            tasks += pair.task + "; ";
        const auto [it, isNew] = firstVariant.try_emplace(tasks, variant);
        EXPECT_TRUE(isNew) << "variants " << it->second << " and " << variant << ": " << tasks;
    }
    for (const LevelCase& other : kLevels) {
        if (other.level != GetParam().level) {
            EXPECT_NE(TaskDealer(other.level, 17).next().pairs,
                      TaskDealer(GetParam().level, 17).next().pairs)
                << other.name;
        }
    }
}

// The bound on a text is the built-in set's longest, and the built-in set passes every check that
// a dealt pair has to pass.
TEST(TaskDealer, TheBuiltInSetIsTheMeasure)
{
    std::size_t longest = 0;
    for (const TaskPair& pair : CardSet::builtInTasks().pairs) {
        longest = std::max({longest, pair.task.size(), pair.answer.size()});
        EXPECT_EQ(problemWith(pair), "") << quoted(pair);
    }
    EXPECT_EQ(TaskDealer::kLongestText, longest);
}

// Variant 17's first sets, pinned: a change of the generator or of a platform's arithmetic that
// would give a class other tasks for the same variant shows here. Each pair checked by hand: the
// quotient times the divisor is the dividend.
struct GoldenSet {
    TaskLevel level;
    int restarts;  // 0 for the set at start
    std::array<const char*, TaskSet::kPairs> pairs;  // "task = answer", in task-cell order
    std::array<int, TaskSet::kPairs> answerOrder;
};

const GoldenSet kVariantSeventeen[] = {
    {TaskLevel::Mixed, 0,
     {"0,16 : 0,02 = 8", "5,67 : 0,7 = 8,1", "0,06 : 0,3 = 0,2", "37,52 : 0,8 = 46,9",
      "0,0027 : 0,045 = 0,06", "32,24 : 0,62 = 52"},
     {2, 0, 3, 5, 4, 1}},
    {TaskLevel::Mixed, 1,
     {"0,14 : 0,7 = 0,2", "0,072 : 0,8 = 0,09", "0,688 : 0,086 = 8", "0,036 : 0,02 = 1,8",
      "72,2 : 0,76 = 95", "34,3 : 0,5 = 68,6"},
     {5, 2, 0, 3, 4, 1}},
    {TaskLevel::Mixed, 2,
     {"0,018 : 0,3 = 0,06", "6,4 : 0,8 = 8", "8,4 : 0,6 = 14", "0,738 : 0,09 = 8,2",
      "3,416 : 0,035 = 97,6", "0,231 : 0,33 = 0,7"},
     {4, 3, 2, 5, 1, 0}},
    {TaskLevel::WholeDivisor, 0,
     {"3,57 : 7 = 0,51", "30,65 : 5 = 6,13", "2,8 : 4 = 0,7", "61,6 : 2 = 30,8", "48,6 : 9 = 5,4",
      "0,09 : 3 = 0,03"},
     {4, 0, 2, 1, 5, 3}},
    {TaskLevel::OneDecimal, 0,
     {"0,837 : 9,3 = 0,09", "1,15 : 0,5 = 2,3", "19,3 : 0,2 = 96,5", "67,5 : 2,7 = 25",
      "7,2 : 0,8 = 9", "0,12 : 0,4 = 0,3"},
     {5, 4, 0, 1, 3, 2}},
    {TaskLevel::TwoOrThreeDecimals, 0,
     {"0,0012 : 0,04 = 0,03", "9,768 : 0,22 = 44,4", "0,027 : 0,09 = 0,3", "0,0136 : 0,002 = 6,8",
      "2,392 : 0,052 = 46", "0,02 : 0,004 = 5"},
     {2, 1, 3, 0, 5, 4}},
};

TEST(TaskDealer, VariantSeventeenDealsTheSameSetsEverywhere)
{
    for (const GoldenSet& golden : kVariantSeventeen) {
        SCOPED_TRACE("level " + std::to_string(static_cast<int>(golden.level)) + ", " +
                     std::to_string(golden.restarts) + " restarts");
        TaskDealer dealer(golden.level, 17);
        for (int restart = 0; restart < golden.restarts; ++restart)
            dealer.next();
        const TaskSet set = dealer.next();
        for (std::size_t i = 0; i < set.pairs.size(); ++i) {
            EXPECT_EQ(set.pairs[i].task + " = " + set.pairs[i].answer, golden.pairs[i]);
            EXPECT_EQ(problemWith(set.pairs[i]), "") << golden.pairs[i];
        }
        EXPECT_EQ(set.answerOrder, golden.answerOrder);
    }
}

}  // namespace
