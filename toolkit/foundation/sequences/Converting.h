#pragma once

#include "toolkit/foundation/sequences/Dictionaries.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <algorithm>
#include <tuple>

// Helpers that build a new list, in the order of their source, which they leave unchanged.
namespace OrvantaTools::Utils {

template <Sequence S>
std::vector<ElementOf<S>> ToList(S&& items) {
    std::vector<ElementOf<S>> list;
    std::ranges::copy(items, std::back_inserter(list));
    return list;
}

template <class T, std::same_as<T>... More>
std::vector<T> ToList(const std::tuple<T, More...>& tuple) {
    return std::apply([](const auto&... items) { return std::vector<T>{items...}; }, tuple);
}

template <class T>
std::vector<T> ToListFromItem(T item) {
    return {std::move(item)};
}

/// A shallow copy: a dictionary of a dictionary, a list of anything else.
template <PlainSequence S>
auto Clone(S&& items) {
    if constexpr (Dictionary<std::remove_cvref_t<S>>)
        return items;
    else
        return ToList(items);
}

/// The elements in buffer order.
template <class T>
std::vector<T> Clone(const EntityBufferOf<T>& items) {
    return ToList(Elements(items));
}

template <Sequence S, class F>
std::vector<ResultOf<F, S>> ConvertAll(S&& items, F convert) {
    std::vector<ResultOf<F, S>> results;
    std::ranges::transform(items, std::back_inserter(results), Checked(convert));
    return results;
}

/// Calls `convert(element, position)`.
auto ConvertAllWithInd(Sequence auto&& items, auto convert) {
    int position = 0;
    return ConvertAll(items, [&](auto&& item) { return Call(convert, item, position++); });
}

/// A missing `filter` keeps every element.
template <Sequence S>
std::vector<ElementOf<S>> Filter(S&& items, auto filter) {
    std::vector<ElementOf<S>> kept;
    for (auto&& item : items)
        if (IsMissing(filter) || Call(filter, item))
            kept.push_back(item);
    return kept;
}

template <Sequence S>
    requires Nullable<ElementOf<S>>
std::vector<ElementOf<S>> FilterNulls(S&& items) {
    return Filter(items, std::not_fn(IsMissing<ElementOf<S>>));
}

/// The results of `convert` that are not missing.
template <Sequence S, class F>
    requires Nullable<ResultOf<F, S>>
std::vector<ResultOf<F, S>> FilterConvert(S&& items, F convert) {
    return FilterNulls(ConvertAll(items, convert));
}

/// `convert` gives a pair of a value and whether to keep it.
template <Sequence S, class F, class Flagged = ResultOf<F, S>>
    requires std::same_as<typename Flagged::second_type, bool>
auto FilterConvert(S&& items, F convert) {
    return ConvertAll(Filter(ConvertAll(items, convert), &Flagged::second), &Flagged::first);
}

template <Sequence S>
std::vector<ElementOf<S>> Reversed(S&& list) {
    auto reversed = ToList(list);
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

} // namespace OrvantaTools::Utils
