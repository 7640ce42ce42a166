/*
 * Switches virtual cameras by index or name, and copies the board's camera settings to the
 * rendering camera and the voxel camera in each frame, so that a changed setting takes effect
 * without a call.
 */
#include "game/look/CameraSwitch.h"

#include "game/board/GameConfig.h"
#include "game/board/VoxelCamera.h"

namespace Marlox {

void CameraSwitch::OnCreated() {
    ComponentHasInstance::OnCreated();
    // The list is taken once, so cameras added under this object later are not switched.
    cameras = GetComponentsInChildren<VirtualCamera>(true);
    voxelCamera = GetComponent<VoxelCamera>();
}

void CameraSwitch::OnFrame() {
    const GameConfig& config = *GameConfig::instance();
    _camera->setOrthographic(config.cameraIsOrtho);
    voxelCamera->setEnabled(config.useCameraZoom && config.cameraIsOrtho);
}

void CameraSwitch::ActivateCamera(int index) {
    for (int i = 0; i < std::ssize(cameras); ++i)
        cameras[i]->gameObject()->SetActive(i == index);
}

// Cameras that share the name are all activated.
void CameraSwitch::ActivateCamera(std::string_view name) {
    for (const Ref<VirtualCamera> camera : cameras)
        camera->gameObject()->SetActive(camera->name() == name);
}

void CameraSwitch::DisablePursuit() {
    for (const Ref<VirtualCamera> camera : cameras)
        camera->follow = nullptr;
    // The blender is found in `OnStarted`, so this method must not be called earlier.
    brain->setEnabled(false);
}

void CameraSwitch::Describe(TypeBuilder<CameraSwitch>& type) {
    type.Base<ComponentHasInstance<CameraSwitch>>().Field("_camera", &CameraSwitch::_camera).Private();
}

} // namespace Marlox
