#pragma once

#include <concepts>
#include <limits>

namespace OrvantaTools::ECSGame {

/// The next number, or `count` itself at the end of its range. A saved counter may hold any value.
template <std::integral Int>
constexpr Int NextSaturated(Int count) {
    return count < std::numeric_limits<Int>::max() ? count + 1 : count;
}

} // namespace OrvantaTools::ECSGame
