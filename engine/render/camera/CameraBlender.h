#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"

#include <optional>

namespace Engine {

/// Takes its object, and the lens of the camera on or under it, to the live `VirtualCamera`: at once to the
/// first, smoothly to each later one. While that stands still the blender writes nothing, so others may move
/// and zoom the camera from there.
class CameraBlender final : public Component {
public:
    float blendDuration = 1; ///< Seconds of real time, so that it also works during a pause.

    static void Describe(TypeBuilder<CameraBlender>& type);

private:
    struct Shot {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 0;
        float orthographicSize = 0;

        bool operator==(const Shot&) const = default;
    };

    void OnStarted() override;
    void OnLateFrame() override;
    Shot ShotOf(const VirtualCamera& source) const;
    void Apply(const Shot& shot);

    Ref<Camera> camera_;
    Ref<VirtualCamera> target_;
    Shot from_;
    std::optional<Shot> applied_;
    float elapsed_ = 0;
};

} // namespace Engine
