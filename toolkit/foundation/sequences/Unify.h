#pragma once

#include "toolkit/foundation/sequences/LazySequence.h"
#include "toolkit/foundation/sequences/Sequence.h"

namespace OrvantaTools::Utils {

template <class T>
Walk<T> WalkUnified(const Sequence auto* collections, auto getItems) {
    for (const auto& collection : *collections)
        for (const auto& item : Call(getItems, collection))
            co_yield item;
}

/// The items of every collection, one collection after another. Each walk calls `getItems` anew, once for
/// each collection that it reaches. `collections` must outlive the result.
template <Sequence S, class F, class T = ElementOf<ResultOf<F, const S>>>
LazySequence<T> Unify(const S& collections, F getItems) {
    return LazySequence<T>([&collections, getItems] { return WalkUnified<T>(&collections, getItems); });
}

void Unify(const Sequence auto&& collections, auto getItems) = delete;

} // namespace OrvantaTools::Utils
