#pragma once

#include "toolkit/foundation/sequences/Converting.h"
#include "toolkit/foundation/sequences/Searching.h"

#include <cstdint>
#include <span>

// Every draw comes from the engine's one generator.
namespace OrvantaTools::Utils {

std::int64_t RandomLong();
/// Any integer but the greatest.
int RandomInt();
/// Both bounds included, in either order.
float RandomBetween(float a, float b);
/// Both bounds included.
float Random(float from, float to);
/// Both bounds included. `ArgumentError` when `to` is the greatest integer.
int Random(int from, int to);
/// True with the probability `chance`.
bool Chance(float chance);

/// A position below `count`; 0 when there is none.
int RandomInd(int count);
int RandomInd(const std::ranges::sized_range auto& items) {
    return RandomInd(CountOf(items));
}

/// Each position wins with its share of the total weight. The last one when the total is 0; -1 when empty.
int RandomFromProbabilities(std::span<const float> weights);

template <IndexedList L>
ElementOf<L> RandomElement(const L& list, ElementOf<L> ifEmpty = {}) {
    return CountOf(list) > 0 ? At(list, RandomInd(list)) : ifEmpty;
}

/// The first position of a random element that meets `condition`; -1 when none does.
int RandomIndWhere(const IndexedList auto& list, auto condition) {
    const auto matching = Filter(list, condition);
    return matching.empty() ? -1 : IndexOf(list, At(matching, RandomInd(matching)));
}

/// A new list of the items in a random order.
template <Sequence S>
std::vector<ElementOf<S>> Shuffle(S&& items) {
    auto shuffled = ToList(items);
    const int last = CountOf(shuffled) - 1;
    for (int i = 0; i < last; ++i)
        std::iter_swap(shuffled.begin() + i, shuffled.begin() + Random(i, last));
    return shuffled;
}

} // namespace OrvantaTools::Utils
