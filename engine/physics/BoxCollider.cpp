/*
 * Answers ray and nearest-point queries for a box under its object's transform. Rays are taken
 * into local space, where the box is aligned with the axes, while nearest points are found in
 * world space along the matrix columns.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/BoundsMath.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // Nearly every box is far from the ray, which is found out without inverting its matrix.
    const Bounds around = bounds();
    // For a unit direction, the cross product's length is the distance from the box's centre to
    // the ray's line. It is compared with the bounding sphere: 5 aside with extents of 1 gives 25
    // against 3, a miss. The negated test also rejects NaN.
    const Vector3 aside = glm::cross(around.center - ray.origin, ray.direction);
    if (!(glm::dot(aside, aside) <= glm::dot(around.extents, around.extents)))
        return std::nullopt;

    const Matrix4x4 toLocal = transform()->worldToLocal();
    const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1)) - center;
    // Left unnormalized, so that results stay in world distance. At scale 2, a unit cube 10 away
    // has local origin -5 and direction 0.5, so it is entered at (-0.5 + 5) / 0.5 = 9.
    const Vector3 direction = toLocal * Vector4(ray.direction, 0);
    const Vector3 extents = localBounds().extents;
    float entry = -std::numeric_limits<float>::infinity(), exit = -entry;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two sides never crosses them, and dividing by zero could give
        // NaN; it only has to run between them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis])
                return std::nullopt;
            continue;
        }
        const float nearSide = -std::copysign(extents[axis], direction[axis]);
        entry = std::max(entry, (nearSide - origin[axis]) / direction[axis]);
        exit = std::min(exit, (-nearSide - origin[axis]) / direction[axis]);
    }
    // A negative entry means that the ray starts inside the box or beyond it.
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
    const Matrix4x4& toWorld = transform()->localToWorld();
    const Vector3 middle = transform()->TransformPoint(center);
    Vector3 closest = middle;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 direction = Normalized(Vector3(toWorld[axis]));
        const float reach = localBounds().extents[axis] * glm::length(Vector3(toWorld[axis]));
        const float along = glm::dot(point - middle, direction);
        // An axis without reach has no inside, so a flattened box still gives a projected point.
        inside = inside && reach > 0 && std::abs(along) <= reach;
        closest += direction * glm::clamp(along, -reach, reach);
    }
    return inside ? point : closest;
}

Bounds BoxCollider::bounds() const {
    return Transformed(localBounds(), transform()->localToWorld());
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

} // namespace Engine
