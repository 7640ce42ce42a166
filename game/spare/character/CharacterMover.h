#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

namespace Marlox {

/// Walks a character controller along its object's forward direction, pressing it to the ground.
class CharacterMover : public Component {
public:
    Ref<Transform> _transform; ///< Gives the direction; the mover's own when absent.
    Ref<CharacterController> _controller;
    float _gravity = 6; ///< World units a second, downwards.

    /// World units a second, at full deflection.
    static constexpr float Speed() { return 3; }

    /// Moves from now on, at the speed that the length of `dragDir` gives. The rotator chooses the direction.
    void Move(Vector3 direction, Vector2 dragDir);
    void Release() { _isMoving = false; }

    static void Describe(TypeBuilder<CharacterMover>& type);

protected:
    void OnFrame() override;

private:
    bool _isMoving = false;
    Vector2 _dragDir;
};

} // namespace Marlox
