#pragma once

#include "toolkit/foundation/sequences/Comparison.h"
#include "toolkit/foundation/sequences/Sequence.h"

namespace OrvantaTools::Utils {

/// An indexed list is walked by position, its count read again at each step, so `action` may make it grow or
/// shrink: it gets a copy of each element, which stays valid whatever happens to the list, and the elements
/// it appends are walked too.
template <Sequence S>
void ForEach(S&& items, auto action) {
    if constexpr (IndexedList<S>) {
        for (int i = 0; i < CountOf(items); ++i) {
            const ElementOf<S> item = At(items, i);
            Call(action, item);
        }
    } else {
        for (auto&& item : items)
            Call(action, item);
    }
}

/// Calls `action(element, position)`.
void ForEachWithInd(Sequence auto&& items, auto action) {
    int position = 0;
    ForEach(items, [&](auto&& item) { Call(action, item, position++); });
}

/// From the last element to the first. `action` gets a copy, so it may remove that element from the list.
template <IndexedList L>
void ForEachDownTo(const L& items, auto action) {
    for (int i = CountOf(items) - 1; i >= 0; --i) {
        ElementOf<L> item = At(items, i);
        Call(action, item);
    }
}

/// Calls `onDuplicateFound(i, j, key)` for every i < j whose elements have equal keys that are not missing.
void ForeachDuplicate(const IndexedList auto& list, auto whatToCompare, auto onDuplicateFound) {
    for (int i = 0; i < CountOf(list) - 1; ++i) {
        for (int j = i + 1; j < CountOf(list); ++j) {
            const auto key = Call(whatToCompare, At(list, i));
            const auto other = Call(whatToCompare, At(list, j));
            if (!IsMissing(key) && Compare(key, other) == 0)
                Call(onDuplicateFound, i, j, key);
        }
    }
}

/// Calls `action` with every integer from the first bound to the second, both included, up or down.
void FromTo(std::pair<int, int> bounds, auto action) {
    const auto [from, to] = bounds;
    for (int i = from; i != to; i += from < to ? 1 : -1)
        Call(action, i);
    Call(action, to);
}

void Repeat(int count, auto action) {
    for (int i = 0; i < count; ++i)
        Call(action);
}

} // namespace OrvantaTools::Utils
