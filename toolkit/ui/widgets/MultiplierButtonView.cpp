/*
 * Drives the badge from repeated `UpdateView` calls, comparing each with the last to find when it
 * appears or disappears. A hide only starts a countdown, and `OnFrame` switches the object off
 * when that ends.
 */
#include "toolkit/ui/widgets/MultiplierButtonView.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

#include <utility>

namespace OrvantaTools::UI {

void MultiplierButtonView::UpdateView(bool shown, double multiplier, float elapsed, float duration) {
    const bool wasShown = std::exchange(this->shown, shown);
    if (!shown)
        return Hide(wasShown);

    gameObject()->SetActive(true);
    if (!wasShown) {
        animator->SetTrigger(StartAnimTrigger);
        animator->Update(0); // So that this frame already shows the first pose.
    }
    // Whole numbers only: 2.6 reads "x3".
    this->multiplier->setText(fmt::format("x{0}", RoundToInt(static_cast<float>(multiplier))));
    // 15 of 60 seconds fills a quarter. The duration must not be zero when there is a fill.
    if (remainingTimeFill)
        remainingTimeFill->setFillAmount(elapsed / duration);
    // Showing again during the exit cancels the countdown, which would otherwise switch the badge
    // off.
    isHiding = false;
}

void MultiplierButtonView::Hide(bool wasShown) {
    if (wasShown) {
        hidingRemainingTime = deactivationDuraton();
        isHiding = true;
    }
    // A repeated hide during the exit keeps the object active and does not restart the countdown.
    gameObject()->SetActive(isHiding);
    if (wasShown)
        animator->SetTrigger(FinishAnimTrigger);
}

void MultiplierButtonView::OnFrame() {
    if (!isHiding)
        return;
    hidingRemainingTime -= Time::deltaTime();
    if (hidingRemainingTime <= 0) {
        isHiding = false;
        gameObject()->SetActive(false);
    }
}

void MultiplierButtonView::Describe(TypeBuilder<MultiplierButtonView>& type) {
    type.Field("animator", &MultiplierButtonView::animator)
        .Field("deactivationClip", &MultiplierButtonView::deactivationClip)
        .Field("multiplier", &MultiplierButtonView::multiplier)
        .Field("remainingTimeFill", &MultiplierButtonView::remainingTimeFill);
}

} // namespace OrvantaTools::UI
