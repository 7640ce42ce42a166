/*
 * Polls the money controller on each fixed step for the combined multiplier and the shortest time
 * left, then switches the badge and rewrites its labels. Nothing is kept between steps, and the
 * poll itself removes multipliers that have run out.
 */
#include "toolkit/ECSGame/money/IncomeMultiplierView.h"

#include "toolkit/ECSGame/money/PlayerMoneyController.h"
#include "toolkit/foundation/text/DisplayText.h"

namespace OrvantaTools::ECSGame::Player::Money {

void IncomeMultiplierView::Describe(TypeBuilder<IncomeMultiplierView>& type) {
    type.Field("activeParent", &IncomeMultiplierView::activeParent)
        .Field("multiplierLabel", &IncomeMultiplierView::multiplierLabel)
        .Field("remainingTime", &IncomeMultiplierView::remainingTime);
}

void IncomeMultiplierView::OnFixedStep() {
    const auto [multiplier, remaining] = PlayerMoneyController::instance()->GetIncomeMultiplierDuration();
    // With no multiplier running, `remaining` keeps its initial value `endless`, so the strict
    // comparison hides the badge.
    const bool running = remaining < PlayerMoneyController::MultiplierDuration::endless;
    activeParent->SetActive(running);
    if (running && multiplierLabel)
        multiplierLabel->setText("x" + Utils::ToString(multiplier, 0));
    if (running && remainingTime)
        remainingTime->setText("(" + Utils::ToShownTime(remaining) + ")");
}

} // namespace OrvantaTools::ECSGame::Player::Money
