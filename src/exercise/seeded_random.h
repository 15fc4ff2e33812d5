#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

// The drill's own source of chance, so that one seed deals the same tasks on every machine,
// compiler and system: the standard library's distributions and shuffle are each library's own,
// and so is std::random_device.
//
// The generator is SplitMix64 (Steele, Lea and Flood, "Fast splittable pseudorandom number
// generators", OOPSLA 2014; the form of Java's SplittableRandom and of Vigna's splitmix64.c): a
// 64-bit state that steps by the golden-ratio odd constant, each step mixed into the output by
// two xor-shift-multiply rounds. Any seed, small ones included, starts a sequence of its own.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    // The next 64 random bits.
    std::uint64_t next();

    // Uniform in 0 to bound - 1, bound > 0, without the bias of a bare remainder: draws that fall
    // in the incomplete last round of bound values (fewer than bound of the 2^64) are drawn
    // again.
    std::uint64_t below(std::uint64_t bound);

    // Uniform in least to most, least <= most.
    std::int64_t between(std::int64_t least, std::int64_t most);

    // Every order of the items equally likely (Fisher-Yates, each place from the ones left).
    template <typename T, std::size_t N>
    void shuffle(std::array<T, N>& items)
    {
        for (std::size_t i = N; i > 1; --i) {
            const auto j = static_cast<std::size_t>(below(i));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t state_;
};
