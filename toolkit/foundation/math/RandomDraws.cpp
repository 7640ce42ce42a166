/*
 * Turns draws from `Engine::Random` into wide integers, ranges, chances and weighted choices.
 */
#include "toolkit/foundation/math/RandomDraws.h"

#include "engine/core/Random.h"

#include <limits>
#include <numeric>

namespace OrvantaTools::Utils {

std::int64_t RandomLong() {
    // Separate statements fix which draw becomes the high half.
    const auto high = static_cast<std::uint64_t>(RandomInt());
    const auto low = static_cast<std::uint64_t>(RandomInt());
    return static_cast<std::int64_t>((high << 32) + low);
}

int RandomInt() {
    return Engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

float RandomBetween(float a, float b) {
    return Random(a < b ? a : b, a > b ? a : b);
}

float Random(float from, float to) {
    return Engine::Random::Range(from, to);
}

int Random(int from, int to) {
    // The call below passes `to + 1`, which would overflow here.
    if (to == std::numeric_limits<int>::max())
        throw ArgumentError("the upper bound of a draw must be below the greatest integer");
    return Engine::Random::Range(from, to + 1);
}

bool Chance(float chance) {
    return Engine::Random::Unit() < chance;
}

int RandomInd(int count) {
    return Engine::Random::Range(0, count);
}

int RandomFromProbabilities(std::span<const float> weights) {
    const auto total = static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0.0));
    // Weights are subtracted until the drawn share is used up: for weights 1 and 3 and a unit draw
    // of 0.5, `rest` goes 2, 1, -2 and index 1 is chosen.
    float rest = total * Engine::Random::Unit();
    for (int i = 0; i < CountOf(weights); ++i) {
        rest -= weights[i];
        if (rest < 0)
            return i;
    }
    // Reached when `rest` never falls below 0, as when all weights are 0 or rounding leaves a
    // remainder; an empty list gives -1.
    return CountOf(weights) - 1;
}

} // namespace OrvantaTools::Utils
