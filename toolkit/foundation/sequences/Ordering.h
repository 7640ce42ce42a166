#pragma once

#include "toolkit/foundation/sequences/Comparison.h"
#include "toolkit/foundation/sequences/Converting.h"
#include "toolkit/foundation/sequences/Indices.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace OrvantaTools::Utils {

/// Sorts in place by the key that `byWhat` gives, in the order of `Compare`. Equal keys keep their order.
/// An error from `byWhat` leaves the list as it was.
template <class T>
void SortBy(std::vector<T>& items, auto byWhat, bool descending = false) {
    if (items.size() < 2)
        return;
    const auto keys = ConvertAll(items, byWhat);
    std::vector<int> order = GetIndsList(items);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const std::weak_ordering byKey = descending ? Compare(keys[b], keys[a]) : Compare(keys[a], keys[b]);
        return byKey != 0 ? byKey < 0 : a < b;
    });
    items = ConvertAll(order, [&](int ind) -> T { return std::move(items[ind]); });
}

/// `SortBy`, returning that same list.
template <class T>
std::vector<T>& SortedBy(std::vector<T>& items, auto byWhat, bool descending = false) {
    SortBy(items, byWhat, descending);
    return items;
}

/// Throws `InvalidOperationError` unless the positions below `count` can be ordered so that each comes after
/// all that it must follow.
void RequireNoCycle(int count, const std::function<bool(int, int)>& mustFollow);

/// Reorders in place until `compare(earlier, later)` is positive for no pair: an element that must come after
/// a later one moves directly behind the first such. `InvalidOperationError` when the demands form a cycle.
template <class T>
void SortPartialOrder(std::vector<T>& items, auto compare) {
    const int count = CountOf(items);
    const auto mustFollow = [&](int a, int b) { return Call(compare, items[a], items[b]) > 0; };
    std::int64_t moves = 0;
    for (int i = 0; i < count - 1;) {
        int j = i + 1;
        while (j < count && !mustFollow(i, j))
            ++j;
        if (j == count) {
            ++i;
            continue;
        }
        std::rotate(items.begin() + i, items.begin() + i + 1, items.begin() + j + 1);
        // Sound demands can take this many moves too, so the count only says when to look for a cycle.
        if (++moves == std::int64_t{count} * count)
            RequireNoCycle(count, mustFollow);
    }
}

template <class T>
void Swap(T& t1, T& t2) {
    std::ranges::swap(t1, t2);
}

/// `OutOfRangeError`, with nothing changed, when a position is outside the list.
void Swap(IndexedList auto& list, int ind1, int ind2) {
    using std::swap;
    swap(At(list, ind1), At(list, ind2));
}

} // namespace OrvantaTools::Utils
