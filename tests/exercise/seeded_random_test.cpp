#include "exercise/seeded_random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>

namespace {

// SplitMix64's published outputs for the seed 1234567 (Vigna's splitmix64.c, as listed by
// Rosetta Code): the generator is that one, bit for bit, on every platform.
TEST(SeededRandom, IsSplitMix64)
{
    SeededRandom random(1234567);
    for (const std::uint64_t expected :
         {6457827717110365317U, 3203168211198807973U, 9817491932198370423U, 4593380528125082431U,
          16408922859458223821U})
        EXPECT_EQ(random.next(), expected);
}

TEST(SeededRandom, DrawsBelowABoundReachEveryValue)
{
    SeededRandom random(17);
    for (const std::uint64_t bound : {1U, 2U, 3U, 6U, 7U, 10U, 91U}) {
        std::set<std::uint64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t draw = random.below(bound);
            ASSERT_LT(draw, bound);
            seen.insert(draw);
        }
        EXPECT_EQ(seen.size(), bound);
    }
    std::set<std::int64_t> between;
    for (int i = 0; i < 1000; ++i)
        between.insert(random.between(-2, 9));
    EXPECT_EQ(between, (std::set<std::int64_t>{-2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// With a bound of 3 * 2^62 a bare remainder would give the lowest third of the values half of
// the draws (2^64 draws fold twice onto it); unbiased, it gets a third.
TEST(SeededRandom, DrawsBelowABoundAreUnbiased)
{
    constexpr std::uint64_t kBound = 3ULL << 62U;
    SeededRandom random(17);
    int lowest = 0;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i)
        lowest += random.below(kBound) < (1ULL << 62U);
    EXPECT_NEAR(double(lowest) / kDraws, 1.0 / 3, 0.02);
}

// All 720 orders of six items, each about equally often.
TEST(SeededRandom, ShuffleDealsEveryOrder)
{
    SeededRandom random(17);
    std::map<std::array<int, 6>, int> orders;
    constexpr int kShuffles = 72000;
    for (int i = 0; i < kShuffles; ++i) {
        std::array<int, 6> items{0, 1, 2, 3, 4, 5};
        random.shuffle(items);
        ++orders[items];
    }
    EXPECT_EQ(orders.size(), 720U);
    for (const auto& [order, times] : orders) {
        EXPECT_GT(times, 60);
        EXPECT_LT(times, 140);
    }
}

}  // namespace
