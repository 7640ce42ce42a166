/*
 * Three ways of moving a transform. The jiggle computes its position afresh from the tween's
 * progress, starting from a position read at creation, so its steps add up to no drift. The two
 * spins share a helper that adds a small turn to the current angles at each call; a tween's
 * progress calls drive one, and frames drive the other.
 */
#include "game/spare/Motions.h"

#include "engine/core/Time.h"
#include "game/spare/Process.h"

namespace HcUtils {
namespace {

void SpinForOneFrame(Ref<Transform> target, Vector3 degreesPerSecond) {
    target->setEulerAngles(target->eulerAngles() + degreesPerSecond * Time::deltaTime());
}

} // namespace

void TweenJiggle::Describe(TypeBuilder<TweenJiggle>& type) {
    type.Base<TweenInTime>()
        .Field("target", &TweenJiggle::target)
        .Field("jiggle", &TweenJiggle::jiggle)
        .Field("easeOut", &TweenJiggle::easeOut);
}

void TweenJiggle::OnCreated() {
    TweenInTime::OnCreated();
    // Read once, so a target that something else moves during the tween jumps back to this path at
    // the next progress call.
    startPosition = target->position();
}

// Easing reshapes the progress before the ping-pong: with `easeOut`, 0.5 goes in as sin(45°),
// about 0.71.
void TweenJiggle::OnProgress(float progress) {
    target->setPosition(startPosition +
                        jiggle * PingPong(easeOut ? Process::EaseOut(progress) : progress, 2));
}

void TweenSpinning::Describe(TypeBuilder<TweenSpinning>& type) {
    type.Base<TweenInTime>()
        .Field("target", &TweenSpinning::target)
        .Field("rotation", &TweenSpinning::rotation);
}

void TweenSpinning::OnProgress(float) {
    SpinForOneFrame(target, rotation);
}

void TransformRotator::Describe(TypeBuilder<TransformRotator>& type) {
    type.Field("target", &TransformRotator::target).Field("rotation", &TransformRotator::rotation);
}

void TransformRotator::OnFrame() {
    SpinForOneFrame(target, rotation);
}

} // namespace HcUtils
