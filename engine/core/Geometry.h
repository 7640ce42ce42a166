#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

/// An axis-aligned rectangle; (x, y) is its bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return min() + size() * 0.5f; }
    /// The left and bottom edges belong to the rectangle, the other two do not.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents; ///< Half the size.

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.f; }
    /// Grows to the smallest box that also holds `other`.
    void Encapsulate(const Bounds& other) {
        *this = Between(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1}; ///< Of length 1.

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal{0, 0, -1};
    Vector3 point; ///< Any point on the plane.

    /// How far along `ray` the plane is met, negative when behind its origin; nothing when they are parallel.
    std::optional<float> Intersect(const Ray& ray) const {
        const float approach = glm::dot(ray.direction, normal);
        if (std::abs(approach) < 1e-6f)
            return std::nullopt;
        return glm::dot(point - ray.origin, normal) / approach;
    }
};

} // namespace Engine
