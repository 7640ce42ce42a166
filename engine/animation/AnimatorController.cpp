/*
 * Describes the states and transitions of an animation state machine to the type system and looks
 * states up by name. The same lookup serves playback and the check of the transitions, so both
 * report an unknown state with the same error.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("trigger", &AnimatorTransition::trigger)
        .Field("integer", &AnimatorTransition::integer)
        .Field("equals", &AnimatorTransition::equals);
}

std::vector<Ref<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorState& state : states)
        if (state.clip)
            clips.push_back(state.clip);
    return clips;
}

// Searches from the front, so the first of two states with the same name is found. The result
// refers into `states` and must not be kept across a change of that list.
const AnimatorState& AnimatorController::GetState(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &AnimatorState::name);
    if (state == states.end())
        throw KeyNotFoundError(fmt::format("there is no animation state \"{}\"", name));
    return *state;
}

void AnimatorController::Check() const {
    for (const AnimatorTransition& transition : transitions) {
        // Called only for its exception. An empty `from` means any state and is skipped, but `to`
        // must name a state.
        GetState(transition.to);
        if (!transition.from.empty())
            GetState(transition.from);
    }
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Attribute(AssetSource{.folder = "animations"})
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions)
        .Check(&AnimatorController::Check);
}

} // namespace Engine
