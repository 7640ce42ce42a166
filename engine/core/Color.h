/*
 * A small colour value with channel-wise arithmetic and named constants, usable in constant
 * expressions.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1. It starts as transparent black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    // Alpha defaults to opaque here, whereas a default-constructed colour is fully transparent.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    // Only declared here, since the type is still incomplete inside its own body; the values
    // follow below the class.
    static const Color white, black, clear, red, green, blue, yellow, gray;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators include alpha and do not clamp: white plus white has 2 in all four channels,
    // and white times 0.5 is also half transparent.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{}, Color::red{1, 0, 0},
    Color::green{0, 1, 0}, Color::blue{0, 0, 1}, Color::yellow{1, 0.9f, 0}, Color::gray{0.5f, 0.5f, 0.5f};

} // namespace Engine
