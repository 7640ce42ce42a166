#include "engine/physics/Physics.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine::Physics {
namespace {

/// A longer motion is cut short, which bounds the work of one move.
constexpr int maxSteps = 1000;
constexpr float minRadius = 1e-3f;

Vector3 ClosestOnAxis(const Capsule& shape, Vector3 point) {
    const Vector3 axis = shape.top - shape.bottom;
    return Lerp(shape.bottom, shape.top, glm::dot(point - shape.bottom, axis) / glm::dot(axis, axis));
}

/// The shortest way out of `collider`; zero when they do not overlap, or when the axis itself is inside.
Vector3 WayOut(const Capsule& shape, const Collider& collider) {
    // Projecting back and forth between two convex shapes closes in on their nearest points.
    Vector3 onCollider = collider.bounds().center, onAxis;
    for (int round = 0; round < 4; ++round) {
        onAxis = ClosestOnAxis(shape, onCollider);
        onCollider = collider.ClosestPoint(onAxis);
    }
    const float depth = shape.radius - glm::distance(onAxis, onCollider);
    return depth > 0 ? Normalized(onAxis - onCollider) * depth : Vector3();
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> first;
    for (Collider* collider : Collider::allActive()) {
        const std::optional<float> distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance) {
            first = {collider, ray.GetPoint(*distance), *distance};
            maxDistance = *distance;
        }
    }
    return first;
}

Slide Move(Capsule shape, Vector3 motion, Ref<Transform> ignored) {
    Slide slide;
    const float length = glm::length(motion);
    if (!std::isfinite(length))
        return slide;
    const auto shift = [&](Vector3 by) {
        shape.bottom += by;
        shape.top += by;
        slide.moved += by;
    };

    // In steps of half the radius the axis never enters a collider, however thin that is.
    shape.radius = std::max(minRadius, shape.radius);
    const float steps = std::max(1.f, std::ceil(length / (shape.radius * 0.5f)));
    for (int step = std::min(SaturatingCast(steps), maxSteps); step > 0; --step) {
        shift(motion / steps);
        for (const Collider* collider : Collider::allActive()) {
            const Vector3 push = WayOut(shape, *collider);
            if (push == Vector3() || collider->transform()->IsChildOf(ignored))
                continue;
            shift(push);
            if (const Vector3 normal = Normalized(push);
                slide.normal == Vector3() || normal.y > slide.normal.y)
                slide.normal = normal;
        }
    }
    return slide;
}

} // namespace Engine::Physics
