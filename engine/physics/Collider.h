#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// A solid shape that rays hit and that stops characters and bodies, while it is active and enabled.
/// All points and lengths are in world space.
class Collider : public Component, public ActiveList<Collider> {
public:
    /// How far along `ray` the shape is entered; nothing when the ray misses it or starts inside it.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    /// The point of the shape that is nearest to `point`. A point inside is its own nearest.
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;
    virtual Bounds bounds() const = 0;

    static void Describe(TypeBuilder<Collider>&) {}

protected:
    void OnActivated() override { JoinActive(); }
    void OnDeactivated() override { LeaveActive(); }
};

} // namespace Engine
