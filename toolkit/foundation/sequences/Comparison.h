#pragma once

#include "toolkit/foundation/Toolkit.h"

#include <cmath>
#include <compare>
#include <concepts>
#include <string_view>

namespace OrvantaTools::Utils {

/// Alphabetical order, the same on every machine: letter case only breaks ties, lower case first.
std::weak_ordering CompareTexts(std::string_view a, std::string_view b);

/// The order of sort keys: `CompareTexts` for texts, not-a-number below every number, otherwise `<`.
template <class Key>
std::weak_ordering Compare(const Key& a, const Key& b) {
    if constexpr (std::convertible_to<const Key&, std::string_view>) {
        return CompareTexts(a, b);
    } else {
        if constexpr (std::floating_point<Key>) {
            if (std::isnan(a) || std::isnan(b))
                return std::isnan(b) <=> std::isnan(a);
        }
        return (b < a) <=> (a < b);
    }
}

} // namespace OrvantaTools::Utils
