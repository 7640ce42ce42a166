/*
 * Helpers for an `Animator` and the arithmetic that fits a partly looped animation to a duration.
 * `FitDurationFPS` passes frame counts to `FitDuration` as lengths, so the resulting rate is in
 * frames a second. `GetClipsDict` builds its map through `IterateClips`.
 */
#include "toolkit/foundation/animation/AnimUtils.h"

#include "toolkit/foundation/math/NumberMath.h"
#include "toolkit/foundation/sequences/Iteration.h"

#include <algorithm>

namespace OrvantaTools {

bool AnimUtils::IsPlaying(Ref<Animator> animator) {
    return animator->normalizedTime() < 1;
}

void AnimUtils::IterateClips(Ref<Animator> animator, const std::function<void(Ref<AnimationClip>)>& action) {
    Utils::ForEach(animator->controller->animationClips(), action);
}

AnimUtils::Fit AnimUtils::FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount,
                                         float idealFPS) {
    return FitDuration(duration, static_cast<float>(notLoopedFramesCount),
                       static_cast<float>(loopedFramesCount), idealFPS);
}

AnimUtils::Fit AnimUtils::FitDuration(float duration, float notLoopedDuration, float loopedDuration,
                                      float idealSpeed) {
    // Rounds to the loops that fit best at the ideal speed, then lets the rate absorb the rest.
    // For 2 seconds, 12 single frames, 20 looped ones and 30 FPS, (60 - 12) / 20 = 2.4 gives 2
    // loops at 52 / 2 = 26 FPS. Neither `duration` nor `loopedDuration` may be zero.
    const int loops =
        std::max(Utils::RoundToInt((duration * idealSpeed - notLoopedDuration) / loopedDuration), 1);
    return {(static_cast<float>(loops) * loopedDuration + notLoopedDuration) / duration, loops};
}

void Utils::UpdateShownAnimation(std::string_view animation, float progress, Ref<Animator> animator) {
    if (!animator->gameObject()->activeInHierarchy())
        return;
    animator->Play(animation, progress);
    // A step of zero applies the new pose now without moving time on.
    animator->Update(0);
}

std::map<std::string, Ref<AnimationClip>> Utils::GetClipsDict(Ref<Animator> animator) {
    std::map<std::string, Ref<AnimationClip>> clips;
    AnimUtils::IterateClips(animator, [&](Ref<AnimationClip> clip) {
        if (!clips.emplace(clip->name(), clip).second)
            throw ArgumentError("the animator has two clips named " + clip->name());
    });
    return clips;
}

} // namespace OrvantaTools
