#pragma once

#include "engine/scene/ActiveList.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A place and a lens for a `CameraBlender` to take. The place is this object's local position and rotation,
/// which the blender's object takes as its own, so a virtual camera may hang under the camera that it moves.
class VirtualCamera final : public Component, public ActiveList<VirtualCamera> {
public:
    float fieldOfView = 60;
    float orthographicSize = 5;
    /// When set, the position counts from this object's.
    Ref<Transform> follow;

    /// Of the active ones, the one that was activated last; empty when there is none.
    static Ref<VirtualCamera> live();

    static void Describe(TypeBuilder<VirtualCamera>& type);

private:
    void OnActivated() override;
    void OnDeactivated() override { LeaveActive(); }

    int turn_ = 0;
};

} // namespace Engine
