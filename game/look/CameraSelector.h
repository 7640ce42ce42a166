#pragma once

#include "engine/scene/Transform.h"
#include "game/Game.h"

#include <vector>

namespace BaseHC {

/// A rig that glides after one of several placements, each with a camera object of its own.
class CameraSelector : public Component {
public:
    std::vector<Ref<GameObject>> cameras;
    std::vector<Ref<Transform>> placements; ///< One for each camera.
    Ref<Transform> cameraParent;            ///< What moves.
    Ref<Transform> cinematicPlacement;
    bool cinematic = false; ///< Glides faster.
    int lastCameraIndex = -1;

    int Count() const { return static_cast<int>(cameras.size()); }
    /// The camera to begin with.
    virtual int activeIndex() const { return 0; }
    virtual void StartCinematic();
    /// Activates that camera and its placement, and no other.
    virtual void SetActiveCamera(int index);

    static void Describe(TypeBuilder<CameraSelector>& type);

protected:
    void OnStarted() override { SetActiveCamera(activeIndex()); }
    void OnFrame() override;

private:
    Ref<Transform> target_;
};

} // namespace BaseHC
