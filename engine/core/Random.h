#pragma once

#include <cstdint>

namespace engine {

// The game's one random source. Seeded from the clock in a normal run and from --seed in
// headless runs, so a run with a seed repeats exactly.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed() { return seed_; }
    // Whole numbers in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Reals in [min, max].
    static float Range(float min, float max);
    static float Value();  // [0, 1]
    static std::uint64_t Next();

private:
    static inline std::uint64_t seed_ = 0x5eed;
    static inline std::uint64_t state_ = 0x5eed;
};

}  // namespace engine
