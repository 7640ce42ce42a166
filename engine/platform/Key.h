#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Engine {

/// The keys that the program can ask about. A key that has an ASCII code has that code as its value.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    // clang-format off
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Delete = 127,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Home,
    End,
    Shift,
    Control,
};

struct NamedKey {
    std::string_view name;
    Key key;
};

/// Every key under its enumerator's name, in the order of their values.
std::span<const NamedKey> AllKeys();
/// The key of that name, in any letter case.
std::optional<Key> FindKey(std::string_view name);

} // namespace Engine
