/*
 * Steps points towards a target and converts rotations between quaternions, Euler angles and view
 * directions.
 */
#include "engine/core/Math.h"

namespace Engine {
namespace {

float ToTurnDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero must not come back as a full turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

} // namespace

Vector3 MoveTowards(Vector3 from, Vector3 to, float distance) {
    const float remaining = glm::distance(from, to);
    // The zero test covers equal points with a negative `distance`, which would otherwise divide
    // by zero.
    return remaining <= distance || remaining == 0 ? to : from + (to - from) * (distance / remaining);
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The third column is (sin y cos x, -sin x, cos y cos x), so the length of its x and z is |cos
    // x|. This keeps x within a quarter turn of level: -30 degrees comes back as 330.
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = ToTurnDegrees(std::atan2(-m[2].y, cosX));
    if (cosX < 1e-4f) // Straight up or down, where y and z turn about the same axis.
        return {x, ToTurnDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, ToTurnDegrees(std::atan2(m[2].x, m[2].z)), ToTurnDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0))
        return {};
    Vector3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`, so another axis takes its place: looking along +y
    // uses -z, which gives +x as right.
    if (right == Vector3(0))
        right = Normalized(
            glm::cross(std::abs(forward.z) < 0.9f ? Vector3(0, 0, -1) : Vector3(0, 1, 0), forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

} // namespace Engine
