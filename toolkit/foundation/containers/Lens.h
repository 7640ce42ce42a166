#pragma once

#include "toolkit/foundation/sequences/Sequence.h"

#include <initializer_list>
#include <optional>
#include <unordered_map>

namespace OrvantaTools {

/// One direction of a `Lens`.
template <class From, class To>
class LensTable : public std::unordered_map<From, To> {
public:
    void RequireFree(const From& key) const {
        if (Utils::IsMissing(key))
            throw ArgumentError("a lens cannot hold a missing value");
        if (this->contains(key))
            throw ArgumentError("the lens already pairs this value");
    }

    std::optional<To> TryGet(const From& key) const {
        const auto found = this->find(key);
        return found == this->end() ? std::nullopt : std::optional(found->second);
    }

    To Get(const From& key) const {
        if (const std::optional<To> value = TryGet(key))
            return *value;
        throw KeyNotFoundError("the lens does not pair this value");
    }
};

/// Pairs of values of two different types, looked up from either side. Each value is in at most one pair:
/// adding it again, or adding a missing one, throws `ArgumentError` and changes nothing. Looking up one that
/// is in no pair throws `KeyNotFoundError`. A walk yields every pair, in no particular order.
template <class T1, class T2 = void>
class Lens {
public:
    Lens(std::initializer_list<std::pair<T1, T2>> pairs = {}) {
        for (const auto& [t1, t2] : pairs)
            Add(t1, t2);
    }

    T2 operator[](const T1& t1) const { return T2ByT1.Get(t1); }
    T1 operator[](const T2& t2) const { return T1ByT2.Get(t2); }
    std::optional<T2> TryGetValue(const T1& t1) const { return T2ByT1.TryGet(t1); }
    std::optional<T1> TryGetValue(const T2& t2) const { return T1ByT2.TryGet(t2); }

    void Add(const T1& t1, const T2& t2) {
        T2ByT1.RequireFree(t1);
        T1ByT2.RequireFree(t2);
        T2ByT1.emplace(t1, t2);
        T1ByT2.emplace(t2, t1);
    }
    void Add(const T2& t2, const T1& t1) { Add(t1, t2); }

    /// The two must be a pair, or the directions fall out of step.
    void Remove(T1 t1, T2 t2) {
        T2ByT1.erase(t1);
        T1ByT2.erase(t2);
    }
    /// Removes the pair that holds the value, if any.
    void Remove(const T1& t1) {
        if (const std::optional<T2> t2 = TryGetValue(t1))
            Remove(t1, *t2);
    }
    void Remove(const T2& t2) {
        if (const std::optional<T1> t1 = TryGetValue(t2))
            Remove(*t1, t2);
    }

    auto begin() const { return T2ByT1.begin(); }
    auto end() const { return T2ByT1.end(); }

private:
    LensTable<T1, T2> T2ByT1;
    LensTable<T2, T1> T1ByT2;
};

/// The same for pairs of one type, where a value may be paired with itself. A walk yields every value once.
template <class T>
class Lens<T, void> {
public:
    Lens(std::initializer_list<std::pair<T, T>> pairs = {}) {
        for (const auto& [t1, t2] : pairs)
            Add(t1, t2);
    }

    T operator[](const T& t) const { return dict.Get(t); }

    void Add(const T& t1, const T& t2) {
        dict.RequireFree(t1);
        dict.RequireFree(t2);
        dict.insert({{t1, t2}, {t2, t1}});
    }

    /// Removes the pair that holds the value, if any.
    void Remove(const T& t) {
        if (const auto entry = dict.extract(t))
            dict.erase(entry.mapped());
    }

    auto begin() const { return std::views::keys(dict).begin(); }
    auto end() const { return std::views::keys(dict).end(); }

private:
    LensTable<T, T> dict;
};

} // namespace OrvantaTools
