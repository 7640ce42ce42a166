#pragma once

#include "game/Game.h"
#include "game/spare/character/CharacterMover.h"
#include "game/spare/character/CharacterRotator.h"
#include "game/spare/character/CharacterView.h"
#include "game/spare/character/JoystickCharacterController.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace Marlox {

/// A character that walks where the joystick points, as seen from the scene's `CameraSwitch`. It grants
/// control at its start.
class PlayerCharacter : public ComponentHasInstance<PlayerCharacter>, public HcUtils::IControllable {
public:
    Ref<CharacterMover> _mover;
    Ref<CharacterRotator> _rotator;
    Ref<CharacterView> _view;

    void SetCanControl(bool canControl) { CanControlChanged.Raise(canControl); }
    void OnDragged(Vector2 dir, Vector2 dragDir) override;
    void OnDragEnded() override;

    static void Describe(TypeBuilder<PlayerCharacter>& type);

protected:
    void OnStarted() override { SetCanControl(true); }
};

} // namespace Marlox
