#pragma once

#include "engine/render/camera/CameraBlender.h"
#include "game/Game.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

#include <string_view>
#include <vector>

namespace Marlox {

class VoxelCamera;

/// Chooses among the virtual cameras under it, and keeps the projection and the touch camera, which sits on
/// the same object, in step with the board's settings.
class CameraSwitch : public ComponentHasInstance<CameraSwitch> {
public:
    /// The rendering camera.
    Ref<Engine::Camera> Camera() const { return _camera; }

    /// Activates that virtual camera and no other. One that does not exist deactivates all.
    void ActivateCamera(int index);
    void ActivateCamera(std::string_view name);
    /// Makes the camera stay where it is.
    void DisablePursuit();

    static void Describe(TypeBuilder<CameraSwitch>& type);

protected:
    void OnCreated() override;
    void OnStarted() override { brain = GetComponentInParent<CameraBlender>(); }

private:
    void OnFrame() override;

    std::vector<Ref<VirtualCamera>> cameras;
    Ref<CameraBlender> brain;
    Ref<Engine::Camera> _camera;
    Ref<VoxelCamera> voxelCamera;
};

} // namespace Marlox
