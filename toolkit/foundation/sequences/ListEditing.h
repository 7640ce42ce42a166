#pragma once

#include "toolkit/foundation/sequences/Comparison.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <algorithm>
#include <optional>

// Helpers that change the list they are given. Those with a result return that same list.
namespace OrvantaTools::Utils {

template <class T>
void AddIfNotExists(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

template <class T>
void AddRangeIfNotExists(std::vector<T>& list, Sequence auto&& range) {
    for (auto&& item : range)
        AddIfNotExists(list, item);
}

template <Nullable T>
void AddIfNotNull(std::vector<T>& list, std::type_identity_t<T> item) {
    if (!IsMissing(item))
        list.push_back(std::move(item));
}

/// Creates the list when it is missing. A missing item changes nothing.
template <class T>
void AddSafe(std::optional<std::vector<T>>& list, std::type_identity_t<T> item) {
    if (!IsMissing(item))
        (list ? *list : list.emplace()).push_back(std::move(item));
}

template <class T>
void AddRepetative(std::vector<T>& list, const std::type_identity_t<T>& item, int count) {
    list.insert(list.end(), std::max(count, 0), item);
}

template <class T>
std::vector<T>& Adding(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
    return list;
}

/// `items` may be the list itself.
template <class T>
std::vector<T>& AddingRange(std::vector<T>& list, Sequence auto&& items) {
    std::vector<T> added;
    std::ranges::copy(items, std::back_inserter(added));
    std::ranges::move(added, std::back_inserter(list));
    return list;
}

/// Inserts into a list that is ordered by `byWhat`, in front of the elements with an equal key.
template <class T>
void AddSorted(std::vector<T>& items, std::type_identity_t<T> item, auto byWhat, bool descending = false) {
    const auto key = Call(byWhat, item);
    const auto place = std::ranges::find_if(items, [&](T& element) {
        const std::weak_ordering order = Compare(Call(byWhat, element), key);
        return descending ? order <= 0 : order >= 0;
    });
    items.insert(place, std::move(item));
}

/// Removes the first element that equals `item`, if any.
template <class T>
std::vector<T>& Without(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (const auto found = std::ranges::find(list, item); found != list.end())
        list.erase(found);
    return list;
}

/// `OutOfRangeError` for an empty list.
template <class T>
void RemoveLast(std::vector<T>& list) {
    if (list.empty())
        ThrowIndexOutOfRange(-1, 0);
    list.pop_back();
}

template <Nullable T>
void RemoveNulls(std::vector<T>& items) {
    std::erase_if(items, IsMissing<T>);
}

} // namespace OrvantaTools::Utils
