#pragma once

#include "engine/animation/Animator.h"
#include "toolkit/foundation/Toolkit.h"

#include <functional>
#include <map>

namespace OrvantaTools {

namespace AnimUtils {

/// Whether the clip of the current state has not yet played through once.
bool IsPlaying(Ref<Animator> animator);
/// In the order of the controller's states.
void IterateClips(Ref<Animator> animator, const std::function<void(Ref<AnimationClip>)>& action);

/// How fast to play an animation with a looped part, and how often to repeat that part.
struct Fit {
    float rate; ///< Frames a second, or a factor of the speed.
    int loops;  ///< At least 1.
};

/// The fit that lasts exactly `duration` seconds, at a rate as near to the ideal one as it can.
Fit FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount, float idealFPS = 30);
Fit FitDuration(float duration, float notLoopedDuration, float loopedDuration, float idealSpeed = 1);

} // namespace AnimUtils

namespace Utils {

/// Shows the state `animation` at that share of its length at once, unless the animator's object is inactive.
void UpdateShownAnimation(std::string_view animation, float progress, Ref<Animator> animator);
/// The clips by name; `ArgumentError` when a name comes twice, as when two states play one clip.
std::map<std::string, Ref<AnimationClip>> GetClipsDict(Ref<Animator> animator);

} // namespace Utils

} // namespace OrvantaTools
