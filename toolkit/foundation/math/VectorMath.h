#pragma once

#include "engine/core/Math.h"
#include "toolkit/foundation/math/NumberMath.h"

namespace OrvantaTools::Utils {

/// Some vector at a right angle to `dir`, not normalised; zero for a zero `dir`.
Vector3 GetPerpendicular(Vector3 dir);
Vector3 RemoveSmallComponents(Vector3 v, float eps);

/// Whether every component is finite.
bool IsSane(Vector2 v);
bool IsSane(Vector3 v);
bool IsSane(Quaternion v);

Vector3 Rotate(Vector3 v, Quaternion rotation);
/// Positive degrees turn x towards y.
Vector2 Rotate(Vector2 v, float degrees);
Vector2 Rotate90(Vector2 v);

/// Component by component; `min` wins over `max`.
template <glm::length_t N>
glm::vec<N, float> Clamp(glm::vec<N, float> v, const std::type_identity_t<glm::vec<N, float>>& min,
                         const std::type_identity_t<glm::vec<N, float>>& max) {
    for (glm::length_t i = 0; i < N; ++i)
        v[i] = v[i] < min[i] ? min[i] : v[i] > max[i] ? max[i] : v[i];
    return v;
}

// clang-format off
inline Vector2 XY(Vector3 v) { return {v.x, v.y}; }
inline Vector2 XZ(Vector3 v) { return {v.x, v.z}; }
inline Vector2 YZ(Vector3 v) { return {v.y, v.z}; }
inline Vector3 ToXZ(Vector2 v) { return {v.x, 0, v.y}; }

inline Vector2 XTo(Vector2 v, float x) { return {x, v.y}; }
inline Vector2 YTo(Vector2 v, float y) { return {v.x, y}; }
inline Vector3 ZTo(Vector2 v, float z) { return {v.x, v.y, z}; }

inline Vector3 XTo(Vector3 v, float x) { return {x, v.y, v.z}; }
inline Vector3 YTo(Vector3 v, float y) { return {v.x, y, v.z}; }
inline Vector3 ZTo(Vector3 v, float z) { return {v.x, v.y, z}; }

inline Vector3 XTo0(Vector3 v) { return XTo(v, 0); }
inline Vector3 YTo0(Vector3 v) { return YTo(v, 0); }
inline Vector3 ZTo0(Vector3 v) { return ZTo(v, 0); }
// clang-format on

} // namespace OrvantaTools::Utils
