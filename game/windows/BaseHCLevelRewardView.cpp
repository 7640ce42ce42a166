/*
 * Animates a number in a label as a coroutine: each frame moves the shown amount towards the
 * target and rewrites the text. The amount outlives the routine, so that a later call can go on
 * from it.
 */
#include "game/windows/BaseHCLevelRewardView.h"

#include "engine/core/Waits.h"
#include "toolkit/foundation/math/NumberMath.h"
#include "toolkit/foundation/text/DisplayText.h"

namespace BaseHC {

Routine BaseHCLevelRewardView::Show(double target, double start) {
    if (start >= 0)
        ShowAmount(start);
    const double distance = std::abs(target - start);
    while (_amount != target) {
        const bool counts = duration > 0 && distance > 0;
        // From 0 to 100 in 0.5 s is 200 a second, or 4 in a frame of 0.02 s. Without a positive
        // duration the target is shown at once.
        ShowAmount(counts ? Utils::MoveTowards(_amount, target, distance / duration * Time::deltaTime())
                          : target);
        // Also waited for after the last step, so the final number is on show for a frame before
        // the caller goes on.
        co_await EndOfFrame();
    }
}

void BaseHCLevelRewardView::ShowAmount(double amount) {
    _amount = amount;
    rewardText->setText(Utils::ToStringWithSuffixes(amount));
}

void BaseHCLevelRewardView::Describe(TypeBuilder<BaseHCLevelRewardView>& type) {
    type.Field("rewardText", &BaseHCLevelRewardView::rewardText)
        .Field("duration", &BaseHCLevelRewardView::duration);
}

} // namespace BaseHC
