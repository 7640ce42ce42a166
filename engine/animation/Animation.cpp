/*
 * Plays a clip by moving on by a share of its length in every frame and sampling the pose there.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Time.h"

namespace Engine {

void Animation::Play(Ref<AnimationClip> clip) {
    clip->Sample(transform(), 0);
    clip_ = clip;
    normalizedTime_ = 0;
}

void Animation::OnLateFrame() {
    if (!clip_)
        return;
    // In a clip 2 seconds long, a frame of 0.1 seconds adds 0.05.
    normalizedTime_ += (realTime ? Time::unscaledDeltaTime() : Time::deltaTime()) / clip_->length;
    clip_->Sample(transform(), normalizedTime_);
    // Sampling came first, so the last pose is shown before the clip is let go.
    if (normalizedTime_ >= 1 && !clip_->loop)
        Stop();
}

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Field("realTime", &Animation::realTime);
}

} // namespace Engine
