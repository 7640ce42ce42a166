/*
 * Links the on-screen joystick to a controllable target. The target raises `CanControlChanged`,
 * and this class answers by subscribing to the joystick's two events or leaving them. It starts
 * listening at its creation, so that it is ready when a `PlayerCharacter` grants control at its
 * start.
 */
#include "game/spare/character/JoystickCharacterController.h"

#include "toolkit/ui/input/Joystick.h"

#include <utility>

namespace HcUtils {

void JoystickCharacterController::setCanControl(bool canControl) {
    // Stores the new value and compares the old one, so a repeated grant does not subscribe twice.
    if (std::exchange(_canControl, canControl) == canControl)
        return;
    const Ref<Joystick> joystick = Joystick::instance();
    if (canControl) {
        joystick->Dragged.Subscribe(this, [this, joystick](Vector2 movement) {
            // The deflection is read when the event arrives, not when control was granted.
            controllable->OnDragged(movement, joystick->dragDir);
        });
        joystick->DragEnded.Subscribe(this, [this] { controllable->OnDragEnded(); });
    } else {
        joystick->Dragged.Unsubscribe(this);
        joystick->DragEnded.Unsubscribe(this);
    }
}

void JoystickCharacterController::Describe(TypeBuilder<JoystickCharacterController>& type) {
    type.Field("target", &JoystickCharacterController::target);
}

void JoystickCharacterController::OnCreated() {
    controllable = target.As<IControllable>();
    if (controllable)
        controllable->CanControlChanged.Subscribe(this, &JoystickCharacterController::setCanControl);
}

} // namespace HcUtils
