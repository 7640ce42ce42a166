#pragma once

#include "engine/physics/Collider.h"

#include <limits>
#include <optional>

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0;
};

/// The points within `radius` of the segment between two points.
struct Capsule {
    Vector3 bottom;
    Vector3 top;
    float radius = 0;
};

/// Questions to the active colliders, in world space.
namespace Physics {

/// Units a second squared.
inline constexpr Vector3 gravity{0, -9.81f, 0};

/// The first collider along `ray`. One in which the ray starts is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

struct Slide {
    Vector3 moved;
    Vector3 normal; ///< Of the touched surface that faces most upwards; zero when none was touched.
};

/// How far `shape` gets when it moves by `motion`, sliding along the colliders that are in its way. Those in
/// the subtree of `ignored` are not. A motion that is not finite gets nowhere.
Slide Move(Capsule shape, Vector3 motion, Ref<Transform> ignored);

} // namespace Physics
} // namespace Engine
