#pragma once

#include "toolkit/foundation/sequences/Sequence.h"

#include <algorithm>
#include <numeric>

// Positions in a list, and elements by position.
namespace OrvantaTools::Utils {

/// The count of a list, or of one behind a pointer or an optional; 0 when that is missing.
template <class L>
int CountSafe(const L& list) {
    if constexpr (Nullable<L>)
        return list ? CountOf(*list) : 0;
    else
        return CountOf(list);
}

bool DebugIndIsValid(const IndexedList auto& list, int ind) {
    return IndIsValid(list, ind);
}

/// -1 for an empty list.
int LastInd(const IndexedList auto& list) {
    return CountOf(list) - 1;
}

/// The valid position nearest to `ind`. An empty list has none, and gives 0 or -1.
int ClampInd(const IndexedList auto& list, int ind) {
    return ind < 0 ? 0 : std::min(ind, LastInd(list));
}

/// The element nearest to `ind`; `OutOfRangeError` for an empty list.
template <IndexedList L>
ElementOf<L> ClampedInd(const L& items, int ind) {
    return At(items, ClampInd(items, ind));
}

/// The same as `ClampedInd`.
template <IndexedList L>
ElementOf<L> GetElementBounded(const L& items, int ind) {
    return ClampedInd(items, ind);
}

/// The element at `ind`, or a default value.
template <IndexedList L>
ElementOf<L> GetElementSafe(const L& items, int ind) {
    return IndIsValid(items, ind) ? At(items, ind) : ElementOf<L>{};
}

/// `GetElementSafe` by walking the sequence.
template <Sequence S>
ElementOf<S> GetElementSafeExpensive(S&& items, int ind) {
    for (int position = 0; auto&& item : items)
        if (position++ == ind)
            return item;
    return {};
}

/// 0, 1, ..., `count` - 1.
inline std::vector<int> GetIndsList(int count) {
    std::vector<int> inds(std::max(count, 0));
    std::iota(inds.begin(), inds.end(), 0);
    return inds;
}

std::vector<int> GetIndsList(const IndexedList auto& list) {
    return GetIndsList(CountOf(list));
}

} // namespace OrvantaTools::Utils
