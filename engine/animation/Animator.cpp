/*
 * Runs a state machine of clips on one object. Each late frame takes at most one transition,
 * advances a clock measured in clip lengths, and samples the state's clip onto the transform. The
 * current state is a copy of the controller's entry, entered on first use, so blanking it on
 * deactivation is enough to start over. Integers outlive a deactivation, triggers do not.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

const std::string& Animator::stateName() {
    return currentState().name;
}

const AnimatorState& Animator::currentState() {
    if (state_.name.empty() && controller && !controller->states.empty())
        state_ = controller->states.front();
    return state_;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // The lookup throws before anything is assigned, so an unknown name leaves the current state
    // playing.
    state_ = controller->GetState(state);
    normalizedTime_ = normalizedTime;
    finalPoseShown_ = false;
}

int Animator::GetInteger(const std::string& name) const {
    const auto found = integers_.find(name);
    return found == integers_.end() ? 0 : found->second;
}

bool Animator::Applies(const AnimatorTransition& transition) const {
    if (!transition.from.empty() && transition.from != state_.name)
        return false;
    if (!transition.integer.empty() && GetInteger(transition.integer) != transition.equals)
        return false;
    if (!transition.trigger.empty())
        return triggers_.contains(transition.trigger);
    // A condition that stays true must not restart its own state with every frame.
    if (transition.from.empty() && transition.to == state_.name)
        return false;
    // A matching integer suffices by itself; without one, the state must have played through once.
    return !transition.integer.empty() || normalizedTime_ >= 1;
}

void Animator::Update(float seconds) {
    if (currentState().name.empty() || !controller)
        return;
    // Transitions are judged on the time before this step, so a clip that ends now still shows its
    // last pose.
    const auto taken = std::ranges::find_if(controller->transitions,
                                            [this](const AnimatorTransition& way) { return Applies(way); });
    if (taken != controller->transitions.end()) {
        triggers_.erase(taken->trigger);
        Play(taken->to);
    }

    const Ref<AnimationClip> clip = state_.clip;
    // With speed 2 and a clip of 0.5 seconds, a step of 0.1 adds 0.4.
    normalizedTime_ += seconds * state_.speed / (clip ? clip->length : 1);
    if (!clip || finalPoseShown_)
        return;
    // The end pose is sampled once below; later updates return early and leave the transform
    // alone.
    finalPoseShown_ = !clip->loop && (state_.speed < 0 ? normalizedTime_ <= 0 : normalizedTime_ >= 1);
    clip->Sample(transform(), normalizedTime_);
}

void Animator::OnDeactivated() {
    state_ = {};
    normalizedTime_ = 0;
    finalPoseShown_ = false;
    triggers_.clear();
}

void Animator::OnLateFrame() {
    Update(realTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("realTime", &Animator::realTime)
        .Method("SetTrigger", &Animator::SetTrigger);
}

} // namespace Engine
