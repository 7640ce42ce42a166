#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An upright capsule that moves its object when told to and is stopped by colliders. It has no gravity of
/// its own.
class CharacterController final : public Component {
public:
    Vector3 center; ///< In local space, like the two lengths.
    float radius = 0.5f;
    float height = 2; ///< Both caps included.

    /// Moves the object by `motion` in world space, sliding along what is in the way.
    void Move(Vector3 motion);
    /// Whether the last move ended on something to stand on.
    bool isGrounded() const { return grounded_; }

    static void Describe(TypeBuilder<CharacterController>& type);

private:
    bool grounded_ = false;
};

} // namespace Engine
