/*
 * Holds the table that ties keys to their names, and searches it. `FindKey` walks the rows that
 * `AllKeys` hands out, so a key without a row cannot be found by name. A new enumerator needs a
 * row of its own, placed by its value.
 */
#include "engine/platform/Key.h"

#include "engine/core/Unicode.h"

namespace Engine {

std::span<const NamedKey> AllKeys() {
    using enum Key;
    // Static, so the returned span stays valid after the call.
    static constexpr NamedKey keys[] = {
        {"None", None},
        {"Backspace", Backspace},
        {"Tab", Tab},
        {"Return", Return},
        {"Escape", Escape},
        {"Space", Space},
        {"Digit0", Digit0},
        {"Digit1", Digit1},
        {"Digit2", Digit2},
        {"Digit3", Digit3},
        {"Digit4", Digit4},
        {"Digit5", Digit5},
        {"Digit6", Digit6},
        {"Digit7", Digit7},
        {"Digit8", Digit8},
        {"Digit9", Digit9},
        {"A", A},
        {"B", B},
        {"C", C},
        {"D", D},
        {"E", E},
        {"F", F},
        {"G", G},
        {"H", H},
        {"I", I},
        {"J", J},
        {"K", K},
        {"L", L},
        {"M", M},
        {"N", N},
        {"O", O},
        {"P", P},
        {"Q", Q},
        {"R", R},
        {"S", S},
        {"T", T},
        {"U", U},
        {"V", V},
        {"W", W},
        {"X", X},
        {"Y", Y},
        {"Z", Z},
        {"Delete", Delete},
        {"UpArrow", UpArrow},
        {"DownArrow", DownArrow},
        {"RightArrow", RightArrow},
        {"LeftArrow", LeftArrow},
        {"Home", Home},
        {"End", End},
        {"Shift", Shift},
        {"Control", Control},
    };
    return keys;
}

std::optional<Key> FindKey(std::string_view name) {
    // Both sides are lowered, so "escape" and "ESCAPE" both give `Escape`. The name "none" gives
    // `None`, which is not the same as finding nothing.
    const std::string wanted = Unicode::ToLower(name);
    for (const NamedKey& named : AllKeys())
        if (Unicode::ToLower(named.name) == wanted)
            return named.key;
    return std::nullopt;
}

} // namespace Engine
