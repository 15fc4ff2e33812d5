#include "exercise/task_dealer.h"

#include "exercise/decimal_number.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t kPairs = TaskSet::kPairs;

// Numbers of one kind: digits / 10^places for the digits least to most, each written with exactly
// `places` digits after the comma; where there is a comma, digits that end in 0 are left out
// (0,20 is 0,2, of the kind before).
struct NumberKind {
    int places;
    std::int64_t least;
    std::int64_t most;
};

// Divisors, each kind named after an example. None is 1 or a tenth, hundredth or thousandth of
// it: the digits start at 2 and never end in 0. One significant digit or two, as the built-in
// 0,4 and 0,12.
constexpr NumberKind kDivisorLike4{0, 2, 9};        // 2 to 9
constexpr NumberKind kDivisorLike0_4{1, 2, 9};      // 0,2 to 0,9
constexpr NumberKind kDivisorLike2_5{1, 11, 99};    // 1,1 to 9,9
constexpr NumberKind kDivisorLike0_04{2, 2, 9};     // 0,02 to 0,09
constexpr NumberKind kDivisorLike0_12{2, 11, 99};   // 0,11 to 0,99
constexpr NumberKind kDivisorLike0_004{3, 2, 9};    // 0,002 to 0,009
constexpr NumberKind kDivisorLike0_016{3, 11, 99};  // 0,011 to 0,099

// Quotients from 0,01 to 99,9, up to three significant digits, each kind named after an
// example; together they put the comma in every place a pupil has to find for it.
constexpr NumberKind kQuotientLike8{0, 2, 9};         // 2 to 9
constexpr NumberKind kQuotientLike20{0, 10, 99};      // 10 to 99
constexpr NumberKind kQuotientLike0_4{1, 1, 9};       // 0,1 to 0,9
constexpr NumberKind kQuotientLike2_1{1, 11, 99};     // 1,1 to 9,9
constexpr NumberKind kQuotientLike20_3{1, 101, 999};  // 10,1 to 99,9
constexpr NumberKind kQuotientLike0_02{2, 1, 9};      // 0,01 to 0,09
constexpr NumberKind kQuotientLike0_35{2, 11, 99};    // 0,11 to 0,99
constexpr NumberKind kQuotientLike1_25{2, 101, 999};  // 1,01 to 9,99

// What a level deals: the kinds of the six divisors and of the six quotients. Each set pairs
// them at random and puts the tasks in the cells in a random order.
struct LevelPlan {
    TaskLevel level;
    std::array<NumberKind, kPairs> divisors;
    std::array<NumberKind, kPairs> quotients;
};

// The built-in set's quotients: 8, 20, 0,4, 2,1, 20,3 and 0,02.
constexpr std::array<NumberKind, kPairs> kBuiltInQuotients{
    kQuotientLike8,   kQuotientLike20,   kQuotientLike0_4,
    kQuotientLike2_1, kQuotientLike20_3, kQuotientLike0_02};

constexpr LevelPlan kPlans[] = {
    // A whole divisor takes no whole quotient, whose dividend would be whole too.
    {TaskLevel::WholeDivisor,
     {kDivisorLike4, kDivisorLike4, kDivisorLike4, kDivisorLike4, kDivisorLike4, kDivisorLike4},
     {kQuotientLike0_4, kQuotientLike2_1, kQuotientLike20_3, kQuotientLike0_02, kQuotientLike0_35,
      kQuotientLike1_25}},
    {TaskLevel::OneDecimal,
     {kDivisorLike0_4, kDivisorLike0_4, kDivisorLike0_4, kDivisorLike0_4, kDivisorLike2_5,
      kDivisorLike2_5},
     kBuiltInQuotients},
    {TaskLevel::TwoOrThreeDecimals,
     {kDivisorLike0_04, kDivisorLike0_04, kDivisorLike0_12, kDivisorLike0_004, kDivisorLike0_004,
      kDivisorLike0_016},
     kBuiltInQuotients},
    // As the built-in set: 0,4, 0,9 and 0,6; 0,04, 0,12 and 0,016.
    {TaskLevel::Mixed,
     {kDivisorLike0_4, kDivisorLike0_4, kDivisorLike0_4, kDivisorLike0_04, kDivisorLike0_12,
      kDivisorLike0_016},
     kBuiltInQuotients},
};

constexpr std::uint64_t kLevelCount = std::size(kPlans);

const LevelPlan& planOf(TaskLevel level)
{
    return *std::ranges::find(kPlans, level, &LevelPlan::level);
}

// The most significant digits a dividend has: four, as the built-in 0,3248.
constexpr std::int64_t kMostDividendDigits = 9999;

struct Division {
    DecimalNumber dividend;
    DecimalNumber divisor;
    DecimalNumber quotient;

    std::string task() const { return dividend.text() + " : " + divisor.text(); }
};

DecimalNumber draw(SeededRandom& random, const NumberKind& kind)
{
    std::int64_t digits = random.between(kind.least, kind.most);
    while (kind.places > 0 && digits % 10 == 0)
        digits = random.between(kind.least, kind.most);
    return DecimalNumber::of(digits, kind.places);
}

// A division of the two kinds, its dividend made from the divisor and the quotient so that the
// quotient is exact; none if it is no task for the drill.
std::optional<Division> drawDivision(SeededRandom& random, const NumberKind& divisorKind,
                                     const NumberKind& quotientKind)
{
    const DecimalNumber divisor = draw(random, divisorKind);
    const DecimalNumber quotient = draw(random, quotientKind);
    const Division division{divisor * quotient, divisor, quotient};
    if (division.dividend.isWhole() || division.dividend.digits() > kMostDividendDigits ||
        division.task().size() > TaskDealer::kLongestText)
        return std::nullopt;
    return division;
}

// A task of the two kinds that shares neither its divisor nor its quotient with those dealt
// before it in the set: drawn again until it is one.
Division drawTask(SeededRandom& random, const NumberKind& divisorKind,
                  const NumberKind& quotientKind, const std::vector<Division>& dealt)
{
    const auto sharesWithDealt = [&](const Division& candidate) {
        return std::ranges::any_of(dealt, [&](const Division& other) {
            return other.divisor == candidate.divisor || other.quotient == candidate.quotient;
        });
    };
    for (;;) {
        if (const auto division = drawDivision(random, divisorKind, quotientKind);
            division && !sharesWithDealt(*division))
            return *division;
    }
}

}  // namespace

// Each level deals a sequence of its own from the same seed: the level is part of the
// generator's start, and no two pairs of a variant and a level start alike.
TaskDealer::TaskDealer(TaskLevel level, std::uint64_t seed)
    : level_(level), random_(seed * kLevelCount + static_cast<std::uint64_t>(level))
{
}

TaskSet TaskDealer::next()
{
    const LevelPlan& plan = planOf(level_);
    std::array<NumberKind, kPairs> divisorKinds = plan.divisors;
    std::array<NumberKind, kPairs> quotientKinds = plan.quotients;
    random_.shuffle(divisorKinds);
    random_.shuffle(quotientKinds);

    TaskSet set{};
    std::vector<Division> dealt;
    dealt.reserve(kPairs);
    for (std::size_t i = 0; i < kPairs; ++i) {
        const Division& division =
            dealt.emplace_back(drawTask(random_, divisorKinds[i], quotientKinds[i], dealt));
        set.pairs[i] = {division.task(), division.quotient.text()};
    }
    std::iota(set.answerOrder.begin(), set.answerOrder.end(), 0);
    random_.shuffle(set.answerOrder);
    return set;
}
