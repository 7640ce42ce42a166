/*
 * Runs a counting reward text alongside a tween, with the length of the count set by `duration`.
 */
#include "toolkit/ECSGame/levels/GainedRewardView.h"

#include "toolkit/foundation/async/AsyncUtils.h"
#include "toolkit/foundation/text/DisplayText.h"

namespace OrvantaTools::ECSGame {

void GainedRewardView::Describe(TypeBuilder<GainedRewardView>& type) {
    type.Field("rewardText", &GainedRewardView::rewardText)
        .Field("tween", &GainedRewardView::tween)
        .Field("duration", &GainedRewardView::duration);
}

void GainedRewardView::SetReward(double reward) {
    if (rewardText)
        rewardText->setText(Utils::ToStringWithSuffixes(reward));
}

Task<> GainedRewardView::ShowingReward(double reward) {
    // Begun before the count and awaited after it; awaiting it here would hold the count back
    // until the tween had ended.
    const Task<> playing = tween->PlayingOnce();
    // Tests the reference at each call, since the component may go away during the count. For a
    // reward of 200, a progress of 0.25 shows 50.
    const auto show = [self = Ref(this), reward](float progress) {
        if (self)
            self->SetReward(reward * progress);
    };
    co_await AsyncUtils::SecondsWithProgress(duration, show, true);
    co_await playing;
}

} // namespace OrvantaTools::ECSGame
