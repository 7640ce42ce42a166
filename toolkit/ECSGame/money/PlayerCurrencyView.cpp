/*
 * Moves a shown amount toward `realValue()`, which subclasses supply, a step each frame. `Show`
 * both stores the number and writes it through the virtual `ShowValue`; the next `Chase` starts
 * from the stored number, so calling `ShowValue` alone does not move the counter.
 */
#include "toolkit/ECSGame/money/PlayerCurrencyView.h"

#include "toolkit/ECSGame/time/GameTime.h"
#include "toolkit/foundation/math/NumberMath.h"
#include "toolkit/foundation/text/DisplayText.h"
#include "toolkit/ui/haptics/Haptic.h"

#include <algorithm>

namespace OrvantaTools::ECSGame::Player::Money {

void PlayerCurrencyView::Describe(TypeBuilder<PlayerCurrencyView>& type) {
    type.Field("money", &PlayerCurrencyView::money)
        .Field("addSpeed", &PlayerCurrencyView::addSpeed)
        .Field("moneyIcoTween", &PlayerCurrencyView::moneyIcoTween);
}

void PlayerCurrencyView::Show(double shownValue) {
    shownValue_ = shownValue;
    ShowValue(shownValue);
}

void PlayerCurrencyView::ShowValue(double shownValue) {
    money->setText(ToShownMoney(shownValue, false));
}

void PlayerCurrencyView::Bump() {
    Haptic::Vibrate();
    moneyIcoTween->PlayOnce();
}

std::string PlayerCurrencyView::ToShownMoney(double amount, bool dollarSign) {
    return Utils::ToShownMoney(amount, dollarSign);
}

void PlayerCurrencyView::OnFrame() {
    Show(Chase(shownValue_, realValue()));
}

double PlayerCurrencyView::Chase(double shown, double real) const {
    // Between two debts the larger amount is negative, and a negative step would run away without end.
    const double pace = std::abs(std::max(shown, real));
    // The step is a share of the larger amount. Climbing from 0 to 600 at speed 10 with frames of
    // 1/60 s, each step is 600 * 10 / 60 = 100, so the counter arrives in six frames. When it
    // falls, the pace shrinks along with the shown amount.
    return Utils::MoveTowards(shown, real, pace * addSpeed * GameTime::deltaTime());
}

void HardCurrencyView::Describe(TypeBuilder<HardCurrencyView>& type) {
    type.Base<PlayerCurrencyView>().Field("notEnoughTween", &HardCurrencyView::notEnoughTween);
}

} // namespace OrvantaTools::ECSGame::Player::Money
