#pragma once

#include "exercise/seeded_random.h"
#include "exercise/task_set.h"
#include "exercise/task_variants.h"

#include <cstddef>
#include <cstdint>

// How hard the dealt tasks are, by their divisors.
enum class TaskLevel {
    Mixed = 0,               // no level chosen: one decimal and two or three, side by side in
                             // every set, as in the built-in one
    WholeDivisor = 1,        // 2 to 9: "8,4 : 4"
    OneDecimal = 2,          // one digit after the comma: "3,2 : 0,4", "0,36 : 0,9"
    TwoOrThreeDecimals = 3,  // two or three: "2,4 : 0,12", "0,3248 : 0,016"
};

// Deals fresh task sets of one level: the set at start, then one for each restart. Every
// dividend is a decimal fraction and every answer the exact quotient of its task, worked out in
// whole numbers; the six tasks differ and so do their quotients. The quotients lie between 0,01
// and 100, no divisor is 1, 0,1, 0,01 or 0,001 (those only move the comma), and no text is
// longer than the built-in set's longest, "0,3248 : 0,016".
//
// The seed decides the whole sequence, the same on every machine: a class given the same variant
// number gets the same tasks. Any number that differs from run to run, a clock's reading
// (std::chrono::system_clock's ticks), deals a sequence of its own.
class TaskDealer {
public:
    // The longest text a cell shows, in characters: the built-in "0,3248 : 0,016".
    static constexpr std::size_t kLongestText = 14;
    // The variants a teacher can choose from: the numbers that seed the same sequence everywhere.
    static constexpr int kFirstVariant = TaskVariants::kFirst;
    static constexpr int kLastVariant = TaskVariants::kLast;

    TaskDealer(TaskLevel level, std::uint64_t seed);

    // The next set of the sequence.
    TaskSet next();

private:
    TaskLevel level_;
    SeededRandom random_;
};
