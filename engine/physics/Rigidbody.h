#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Moves its object in fixed steps, by its velocities and by gravity. With an enabled collider on its object,
/// it lands on other colliders like the largest ball that fits its own, without
/// bouncing. Bodies do not push each other.
class Rigidbody final : public Component {
public:
    Vector3 velocity;        ///< World units a second.
    Vector3 angularVelocity; ///< Radians a second about the world's axes.
    bool useGravity = true;
    bool isKinematic = false; ///< Whether the body is left to whoever else moves it.

    /// Adds to the velocity at once. A kinematic body ignores it.
    void AddVelocityChange(Vector3 change);

    static void Describe(TypeBuilder<Rigidbody>& type);

private:
    void OnFixedStep() override;
    /// How much of `motion` the colliders allow. Touching one takes speed away.
    Vector3 Collide(Vector3 motion);
};

} // namespace Engine
