#pragma once

#include "toolkit/foundation/sequences/Sequence.h"

namespace OrvantaTools::Utils {

template <class D>
concept Dictionary = Sequence<D> && requires {
    typename D::key_type;
    typename D::mapped_type;
};

/// The value under `key`, which `getDefault` makes when there is none yet. `ArgumentError` when
/// `getDefault` itself stores one.
template <Dictionary D>
typename D::mapped_type& GetOrAddValue(D& dict, const typename D::key_type& key, auto getDefault) {
    if (const auto found = dict.find(key); found != dict.end())
        return found->second;
    const auto [entry, added] =
        dict.try_emplace(key, IsMissing(getDefault) ? typename D::mapped_type{} : Call(getDefault));
    if (!added)
        throw ArgumentError("the dictionary already holds this key");
    return entry->second;
}

template <Dictionary D>
typename D::mapped_type& GetOrAddValue(D& dict, const typename D::key_type& key) {
    return dict[key];
}

/// Calls `calcValue` only for a key that `cache` does not hold yet.
template <Dictionary D>
typename D::mapped_type CachedGet(const typename D::key_type& key, auto calcValue, D& cache) {
    return GetOrAddValue(cache, key, Checked(calcValue));
}

template <Dictionary D>
typename D::mapped_type GetValueWithDefault(const D& dict, const typename D::key_type& key,
                                            typename D::mapped_type defaultValue = {}) {
    const auto found = dict.find(key);
    return found != dict.end() ? found->second : defaultValue;
}

template <Dictionary D>
void ReplaceValue(D& dict, typename D::mapped_type toBeReplaced, typename D::mapped_type toReplaceWith) {
    for (auto& [key, value] : dict)
        if (value == toBeReplaced)
            value = toReplaceWith;
}

template <class Key, class Value>
void Deconstruct(const std::pair<Key, Value>& k, std::remove_const_t<Key>& t, Value& u) {
    t = k.first;
    u = k.second;
}

} // namespace OrvantaTools::Utils
