#include "toolkit/ui/tweens/TransformTweens.h"

#include "engine/core/Time.h"

namespace OrvantaTools::UI {

void TweenRotation::OnProgress(float progress) {
    tgt->setLocalEulerAngles(Lerp(angleStart, angleEnd, glm::smoothstep(0.f, 1.f, Clamp01(progress))));
}

void TweenRotation::Describe(TypeBuilder<TweenRotation>& type) {
    type.Base<TweenInTime>()
        .Field("tgt", &TweenRotation::tgt)
        .Field("angleStart", &TweenRotation::angleStart)
        .Field("angleEnd", &TweenRotation::angleEnd);
}

void TweenScale::Describe(TypeBuilder<TweenScale>& type) {
    type.Base<TweenInTime>().Field("tgt", &TweenScale::tgt).Field("tgtScale", &TweenScale::tgtScale);
}

void TransformRotation::OnProgress(float) {
    // Angles that are read back fold over at a quarter turn about x, where the target would stick. So they
    // are read only when something else has turned it.
    if (tgt->localRotation() != FromEuler(angles_))
        angles_ = tgt->localEulerAngles();
    angles_ = glm::mod(angles_ + angleSpeed * Time::deltaTime(), 360.f);
    tgt->setLocalEulerAngles(angles_);
}

void TransformRotation::Describe(TypeBuilder<TransformRotation>& type) {
    type.Base<TweenInTime>()
        .Field("tgt", &TransformRotation::tgt)
        .Field("angleSpeed", &TransformRotation::angleSpeed);
}

} // namespace OrvantaTools::UI
