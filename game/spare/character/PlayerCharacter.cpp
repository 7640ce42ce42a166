/*
 * Turns a joystick drag into a heading relative to the camera and hands it to the mover, the view
 * and the rotator. The mover ignores the heading and uses just the deflection, so steering is up
 * to the rotator.
 */
#include "game/spare/character/PlayerCharacter.h"

#include "engine/scene/Transform.h"
#include "game/look/CameraSwitch.h"
#include "toolkit/foundation/math/VectorMath.h"

#include <cmath>

namespace Marlox {

void PlayerCharacter::OnDragged(Vector2 /*dir*/, Vector2 dragDir) {
    const Vector3 ahead = Utils::YTo0(CameraSwitch::instance()->transform()->forward());
    // The arguments are x, then y, so the angle is measured from the stick's up direction: (0, 1)
    // gives 0 degrees and (1, 0) gives 90.
    const float clockwise = glm::degrees(std::atan2(dragDir.x, dragDir.y));
    const Vector3 direction = Utils::YTo0(FromEuler({0, clockwise, 0}) * ahead);
    _mover->Move(direction, dragDir);
    _view->SetState(CharacterState::Walk);
    _rotator->Rotate(direction);
}

void PlayerCharacter::OnDragEnded() {
    _mover->Release();
    _view->SetState(CharacterState::Idle);
}

void PlayerCharacter::Describe(TypeBuilder<PlayerCharacter>& type) {
    type.Base<ComponentHasInstance>()
        .Implements<HcUtils::IControllable>()
        .Field("_mover", &PlayerCharacter::_mover)
        .Field("_rotator", &PlayerCharacter::_rotator)
        .Field("_view", &PlayerCharacter::_view);
}

} // namespace Marlox
