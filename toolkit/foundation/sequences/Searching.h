#pragma once

#include "toolkit/foundation/sequences/Sequence.h"

#include <algorithm>
#include <optional>

// Testing and searching sequences. A search that finds nothing gives -1 or a default value.
namespace OrvantaTools::Utils {

/// False when `condition` is missing.
bool All(PlainSequence auto&& items, auto condition) {
    return !IsMissing(condition) && std::ranges::all_of(items, Checked(condition));
}

/// False when `condition` is missing.
bool Any(PlainSequence auto&& items, auto condition) {
    return !IsMissing(condition) && std::ranges::any_of(items, Checked(condition));
}

/// False when `condition` is missing.
template <class T>
bool All(const EntityBufferOf<T>& items, auto condition) {
    return All(Elements(items), condition);
}

/// False when `condition` is missing.
template <class T>
bool Any(const EntityBufferOf<T>& items, auto condition) {
    return Any(Elements(items), condition);
}

/// Tests only the elements at `startInd` to `endInd`, both included.
bool All(Sequence auto&& items, auto predicate, int startInd, int endInd) {
    for (int position = 0; auto&& item : items) {
        if (position > endInd)
            break;
        if (position++ >= startInd && !Call(predicate, item))
            return false;
    }
    return true;
}

/// Whether every element of each sequence has a partner in the other: `All(std::pair(&a, &b), condition)`.
/// `condition` always takes the element of the first sequence first. False when a sequence is missing.
template <Sequence A, Sequence B>
bool All(std::pair<A*, B*> tuple, auto condition) {
    if (!tuple.first || !tuple.second)
        return false;
    const auto allPartnered = [](auto& these, auto& those, auto match) {
        return All(these,
                   [&](auto&& one) { return Any(those, [&](auto&& other) { return match(one, other); }); });
    };
    return allPartnered(*tuple.first, *tuple.second, Checked(condition)) &&
           allPartnered(*tuple.second, *tuple.first, [&](auto& b, auto& a) { return Call(condition, a, b); });
}

/// Whether `condition` holds for the two elements at some position that both sequences have.
template <Sequence A, Sequence B>
bool Any(std::pair<A*, B*> tuple, auto condition) {
    if (!tuple.first || !tuple.second)
        throw NullReferenceError("a sequence of the pair is missing");
    const auto [a, b] = std::ranges::mismatch(*tuple.first, *tuple.second, std::not_fn(Checked(condition)));
    return a != std::ranges::end(*tuple.first) && b != std::ranges::end(*tuple.second);
}

/// The first element for which `predicate` holds.
template <Sequence S>
std::optional<ElementOf<S>> TryGetValue(S&& items, auto predicate) {
    const auto found = std::ranges::find_if(items, Checked(predicate));
    if (found == std::ranges::end(items))
        return std::nullopt;
    return *found;
}

template <Sequence S>
ElementOf<S> Find(S&& items, auto predicate) {
    return TryGetValue(items, predicate).value_or(ElementOf<S>{});
}

/// The match when there is exactly one.
template <Sequence S>
ElementOf<S> FindOnlyOne(S&& items, auto predicate) {
    std::optional<ElementOf<S>> found;
    for (auto&& item : items) {
        if (!Call(predicate, item))
            continue;
        if (found)
            return {};
        found = item;
    }
    return found.value_or(ElementOf<S>{});
}

int FindIndex(Sequence auto&& items, auto predicate) {
    for (int position = 0; auto&& item : items) {
        if (Call(predicate, item))
            return position;
        ++position;
    }
    return -1;
}

/// Tests every element, from the first.
int FindLastIndex(Sequence auto&& items, auto predicate) {
    int last = -1;
    for (int position = 0; auto&& item : items) {
        if (Call(predicate, item))
            last = position;
        ++position;
    }
    return last;
}

template <Sequence S>
int IndexOfExpensive(S&& items, const ElementOf<S>& item) {
    return FindIndex(items, [&](const auto& element) { return element == item; });
}

template <IndexedList L>
int IndexOf(const L& list, const ElementOf<L>& item) {
    return IndexOfExpensive(list, item);
}

} // namespace OrvantaTools::Utils
