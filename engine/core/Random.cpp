#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

#include <cmath>
#include <random>

namespace Engine::Random {
namespace {
// The standard fixes this generator's output but not that of its distributions, so the draws are our own.
PerRun<std::mt19937_64> generator;
} // namespace

void Seed(std::uint64_t seed) {
    generator->seed(seed);
}

int Range(int min, int max) {
    if (max <= min)
        return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((*generator)() % count));
}

float Range(float min, float max) {
    return std::lerp(min, max, Unit());
}

float Unit() {
    constexpr int bits = 24; // As many as a float holds exactly.
    return static_cast<float>((*generator)() >> (64 - bits)) / ((1 << bits) - 1);
}

} // namespace Engine::Random
