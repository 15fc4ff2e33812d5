/*
 * Turns a stepped 64-bit state into bounded draws: between() calls below(), which calls next()
 * until a draw is usable, so one number may use up several steps.
 */
#include "exercise/seeded_random.h"

std::uint64_t SeededRandom::next()
{
    state_ += 0x9E3779B97F4A7C15U;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
}

std::uint64_t SeededRandom::below(std::uint64_t bound)
{
    // 2^64 mod bound, computed in 64 bits: the draws under it are the incomplete round.
    const std::uint64_t incomplete = (0 - bound) % bound;
    // For bound 10, incomplete is 6, so draws 0 to 5 are redrawn.
    std::uint64_t draw = next();
    while (draw < incomplete)
        draw = next();
    return draw % bound;
}

std::int64_t SeededRandom::between(std::int64_t least, std::int64_t most)
{
    const auto span = static_cast<std::uint64_t>(most - least) + 1;
    return least + static_cast<std::int64_t>(below(span));
}
