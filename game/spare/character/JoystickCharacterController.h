#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/Game.h"

namespace HcUtils {

/// Something that the on-screen joystick can steer.
class IControllable {
public:
    virtual ~IControllable() = default;

    /// Raised to grant or withdraw control.
    Event<bool> CanControlChanged;

    /// `dir` is the finger's last movement in pixels, `dragDir` the stick's deflection.
    virtual void OnDragged(Vector2 dir, Vector2 dragDir) = 0;
    virtual void OnDragEnded() = 0;
};

/// Passes the joystick's drags to its target, for as long as the target grants control.
class JoystickCharacterController : public Component {
public:
    Ref<Component> target; ///< Left alone unless it is an `IControllable`.

    bool CanControl() const { return _canControl; }
    /// A change throws `NullReferenceError` when the scene has no joystick.
    void setCanControl(bool canControl);

    static void Describe(TypeBuilder<JoystickCharacterController>& type);

protected:
    void OnCreated() override;

private:
    bool _canControl = false;
    Ref<IControllable> controllable;
};

} // namespace HcUtils
