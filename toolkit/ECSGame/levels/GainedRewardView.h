#pragma once

#include "engine/core/Task.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/ui/tweens/TweenInTime.h"

namespace OrvantaTools::ECSGame {

/// The counter of a level's reward.
class GainedRewardView : public Component {
public:
    Ref<Text> rewardText; ///< May be absent.
    Ref<UI::TweenInTime> tween;
    float duration = 0.5f; ///< Seconds of real time for counting up.

    void SetReward(double reward);
    void PlayTween() { tween->SetEnabled(true); }
    /// Counts up from 0 while the tween plays once, and completes when both have ended.
    Task<> ShowingReward(double reward);

    static void Describe(TypeBuilder<GainedRewardView>& type);
};

} // namespace OrvantaTools::ECSGame
