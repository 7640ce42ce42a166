/*
 * Keeps a character walking between `Move` and `Release`. `Move` just records the drag, and the
 * frames do the moving, so the last drag stays in force while the stick is held still.
 */
#include "game/spare/character/CharacterMover.h"

#include "engine/core/Time.h"

namespace Marlox {

void CharacterMover::Move(Vector3 /*direction*/, Vector2 dragDir) {
    _dragDir = dragDir;
    _isMoving = true;
}

void CharacterMover::Describe(TypeBuilder<CharacterMover>& type) {
    type.Field("_transform", &CharacterMover::_transform)
        .Field("_controller", &CharacterMover::_controller)
        .Field("_gravity", &CharacterMover::_gravity);
}

void CharacterMover::OnFrame() {
    if (!_isMoving)
        return;
    const Vector3 walk = (_transform ? _transform : transform())->forward() * Speed() * glm::length(_dragDir);
    // Gravity is a constant speed here, not an acceleration. A deflection of 0.5 gives 1.5 units a
    // second forwards and, by default, 6 downwards.
    _controller->Move((walk + Vector3(0, -_gravity, 0)) * Time::deltaTime());
}

} // namespace Marlox
