/*
 * Drives scale and opacity from a single progress value that runs from 0 to 1.
 */
#include "game/windows/effects/Entrance.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Marlox {

void Entrance::OnActivated() {
    // Set at once, so that the piece is not seen at full size before the tween's first step.
    Pose(0);
    // Linear, because `Pose` eases scale and opacity separately.
    tween_ = Tweens::Progress(this, duration, [this](float progress) { Pose(progress); })
                 .SetEase(Ease::Linear)
                 .SetRealTime();
    for (const Ref<GameObject> effect : effects)
        effect->SetActive(true);
}

void Entrance::Pose(float progress) {
    // The easing overshoots 1 before it settles: at 1.1, a start of 0.6 gives a scale of 1.04.
    transform()->setLocalScale(Vector3(glm::mix(startScale, 1.f, Evaluate(Ease::OutBack, progress))));
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>())
        group->setAlpha(Evaluate(Ease::OutCubic, progress));
}

void Entrance::Describe(TypeBuilder<Entrance>& type) {
    type.Field("startScale", &Entrance::startScale)
        .Field("duration", &Entrance::duration)
        .Field("effects", &Entrance::effects);
}

} // namespace Marlox
