#pragma once

#include "engine/animation/AnimatorController.h"

#include <map>
#include <set>

namespace Engine {

/// Runs a state machine of clips on its object, after the per-frame hooks. Deactivating it forgets its state
/// and its triggers. Without a controller it only keeps what it is told.
class Animator : public Component {
public:
    Ref<AnimatorController> controller;
    bool realTime = false; ///< Whether it ignores the time scale.

    /// Empty while there is no state.
    const std::string& stateName();
    /// How often the state's clip has played: 1 at its end, and counting on from there.
    float normalizedTime() const { return static_cast<float>(normalizedTime_); }

    /// Goes to that state; the pose follows with the next update. `KeyNotFoundError` when there is none.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Stays set until a transition takes it.
    void SetTrigger(const std::string& trigger) { triggers_.insert(trigger); }
    void SetInteger(const std::string& name, int value) { integers_[name] = value; }
    /// 0 until it is set.
    int GetInteger(const std::string& name) const;

    /// Takes at most one transition, moves on by `seconds` and poses the object. With 0 it only shows the
    /// pose.
    void Update(float seconds);

    static void Describe(TypeBuilder<Animator>& type);

protected:
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    /// Enters the controller's first state when there is no state yet.
    const AnimatorState& currentState();
    bool Applies(const AnimatorTransition& transition) const;

    AnimatorState state_;
    double normalizedTime_ = 0;
    bool finalPoseShown_ = false;
    std::set<std::string> triggers_;
    std::map<std::string, int> integers_;
};

} // namespace Engine
