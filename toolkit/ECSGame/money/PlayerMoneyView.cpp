/*
 * Runs two counters on the player's money data: the base class chases the balance, and this class
 * chases the income rate with the same `Chase` but a stored value of its own. Both targets are
 * read afresh from the player entity on each frame.
 */
#include "toolkit/ECSGame/money/PlayerMoneyView.h"

#include "toolkit/ECSGame/money/PlayerMoneyController.h"

namespace OrvantaTools::ECSGame::Player::Money {

void PlayerMoneyView::Describe(TypeBuilder<PlayerMoneyView>& type) {
    type.Base<PlayerCurrencyView>()
        .Field("income", &PlayerMoneyView::income)
        .Field("dollarSign", &PlayerMoneyView::dollarSign);
}

double PlayerMoneyView::realValue() const {
    return PlayerMoneyController::GetData().amount;
}

double PlayerMoneyView::realIncome() const {
    return PlayerMoneyController::GetData().income;
}

void PlayerMoneyView::Show(double shownValue, double shownIncome) {
    Show(shownValue);
    ShowIncome(shownIncome);
}

void PlayerMoneyView::ShowValue(double shownValue) {
    money->setText(ToShownMoney(shownValue, dollarSign));
}

void PlayerMoneyView::ShowIncome(double shownIncome) {
    // Stored even when the label is absent, because the next frame's chase starts from it.
    shownIncome_ = shownIncome;
    if (income)
        income->setText("+" + ToShownMoney(shownIncome, dollarSign) + " /min");
}

void PlayerMoneyView::OnCreated() {
    // Sets the base class's own `instance`; the typed one below is separate, and it is the one
    // that coins fly to.
    PlayerCurrencyView::OnCreated();
    typedInstance_ = this;
}

void PlayerMoneyView::OnFrame() {
    PlayerCurrencyView::OnFrame();
    ShowIncome(Chase(shownIncome_, realIncome()));
}

} // namespace OrvantaTools::ECSGame::Player::Money
