#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

namespace Marlox {

/// Turns a transform towards a target rotation, along the shortest arc.
class CharacterRotator : public Component {
public:
    Ref<Transform> _transform; ///< The rotator's own when absent.

    /// Degrees a second.
    static constexpr float RotationSpeed() { return 360; }

    /// Aims along `direction`, unless that is zero.
    void Rotate(Vector3 direction);
    /// Turns the aim about the up axis, by half a degree for each unit of `delta.x`.
    void RotateOffset(Vector2 delta);

    static void Describe(TypeBuilder<CharacterRotator>& type);

protected:
    void OnFrame() override;

private:
    Quaternion _targetRotation;
};

} // namespace Marlox
