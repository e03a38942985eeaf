#include "engine/core/Random.h"

namespace engine {
namespace {
std::mt19937& gen() {
    static std::mt19937 g(12345u);
    return g;
}
}  // namespace

void Random::seed(std::uint32_t seed) { gen().seed(seed); }
std::mt19937& Random::generator() { return gen(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Own arithmetic instead of std::uniform_int_distribution so results match across libraries.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Two statements: the order of two calls inside one expression is not fixed by the language.
    const std::uint64_t high = gen()();
    const std::uint64_t low = gen()();
    const std::uint64_t draw = (high << 32) | low;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    return static_cast<float>(static_cast<double>(gen()()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
