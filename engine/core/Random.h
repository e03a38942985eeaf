#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one generator of the game, seeded per App so a run replays exactly.
class Random {
public:
    static void seed(std::uint32_t seed);
    // [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends inclusive.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1] inclusive.
    static float value();
    static std::mt19937& generator();
};

}  // namespace engine
