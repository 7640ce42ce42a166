/*
 * Moves one camera parent smoothly towards a chosen placement. `SetActiveCamera` or
 * `StartCinematic` sets the target, and `OnFrame` covers a part of the remaining way in each
 * frame.
 */
#include "game/look/CameraSelector.h"

#include "engine/core/Time.h"

namespace BaseHC {

void CameraSelector::StartCinematic() {
    cinematic = true;
    target_ = cinematicPlacement;
}

// An index outside the lists deactivates everything and leaves the old target in place.
void CameraSelector::SetActiveCamera(int index) {
    for (int i = 0; i < Count(); ++i)
        cameras[i]->SetActive(i == index);
    for (int i = 0; i < std::ssize(placements); ++i) {
        placements[i]->gameObject()->SetActive(i == index);
        if (i == index)
            target_ = placements[i];
    }
}

void CameraSelector::OnFrame() {
    if (!target_)
        return;
    const float moveShare = Time::deltaTime() * (cinematic ? 15.f : 5.f);
    // Clamped because `glm::slerp` extrapolates past 1: a cinematic frame of 0.2 s would give 2.
    // At 0.02 s the move and turn shares are 0.1 and 0.04, or 0.3 and 0.2 when cinematic.
    const float turnShare = Clamp01(Time::deltaTime() * (cinematic ? 10.f : 2.f));
    cameraParent->setPosition(Lerp(cameraParent->position(), target_->position(), moveShare));
    cameraParent->setRotation(glm::slerp(cameraParent->rotation(), target_->rotation(), turnShare));
}

void CameraSelector::Describe(TypeBuilder<CameraSelector>& type) {
    type.Field("cameras", &CameraSelector::cameras)
        .Field("placements", &CameraSelector::placements)
        .Field("cameraParent", &CameraSelector::cameraParent)
        .Field("cinematicPlacement", &CameraSelector::cinematicPlacement)
        .Field("cinematic", &CameraSelector::cinematic)
        .Field("lastCameraIndex", &CameraSelector::lastCameraIndex);
}

} // namespace BaseHC
