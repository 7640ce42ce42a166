#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <concepts>
#include <limits>

namespace Engine {

// Space: x right, y up, z into the screen. Vectors start as zero, quaternions and matrices as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

/// Keeps `value` within [0, 1]; not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// The point at `t` between `from` and `to`, with `t` kept within [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Cuts towards zero. A value beyond the integer's range gives its nearest end, not-a-number gives 0.
template <std::integral Int = int>
constexpr Int SaturatingCast(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<Int>(value) : 0;
}

/// The nearest whole number, halves going to the even neighbour.
template <std::floating_point Real>
Real RoundHalfToEven(Real value) {
    return std::nearbyint(value);
}

/// `RoundHalfToEven`, then `SaturatingCast`.
inline int RoundToInt(double value) {
    return SaturatingCast(RoundHalfToEven(value));
}

/// The direction of `vector`, or zero when it is at most 1e-5 long.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

/// Goes from `from` towards `to` by at most `distance`, never past it.
Vector3 MoveTowards(Vector3 from, Vector3 to, float distance);

/// The rotation by these degrees about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
/// The rotation that turns +z to `forward` and keeps +y as near to `up` as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

} // namespace Engine
