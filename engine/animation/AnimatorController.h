#pragma once

#include "engine/animation/AnimationClip.h"

#include <string_view>

namespace Engine {

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip; ///< A state without one poses nothing and counts as a second long.
    float speed = 1;

    static void Describe(TypeBuilder<AnimatorState>& type);
};

/// A way to another state, taken when all that it names holds. One that names neither a trigger nor an
/// integer is taken when the clip has played to its end.
struct AnimatorTransition {
    std::string from; ///< Empty for any state.
    std::string to;
    std::string trigger; ///< Must be set; taking the transition clears it.
    std::string integer; ///< Must have the value `equals`.
    int equals = 0;

    static void Describe(TypeBuilder<AnimatorTransition>& type);
};

/// The state machine of an `Animator`, from content/animations/NAME.json. It starts in its first state.
///
///     {"states": [{"name": "Hidden"}, {"name": "Appear", "clip": "Pop"}, {"name": "Idle", "clip": "Sway"}],
///      "transitions": [{"to": "Appear", "trigger": "activate"}, {"from": "Appear", "to": "Idle"}]}
class AnimatorController : public Asset {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; ///< The first that applies is taken.

    /// The clips in the order of their states; one that two states play comes twice.
    std::vector<Ref<AnimationClip>> animationClips() const;
    /// `KeyNotFoundError` when there is no such state.
    const AnimatorState& GetState(std::string_view name) const;

    static void Describe(TypeBuilder<AnimatorController>& type);

private:
    void Check() const;
};

} // namespace Engine
