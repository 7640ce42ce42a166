#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box that moves, turns and scales with its object.
class BoxCollider final : public Collider {
public:
    Vector3 center; ///< In local space, like `size`.
    Vector3 size{1};

    std::optional<float> Intersect(const Ray& ray) const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    Bounds bounds() const override;

    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    Bounds localBounds() const { return {center, glm::abs(size) * 0.5f}; }
};

} // namespace Engine
