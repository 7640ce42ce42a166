/*
 * Registers the money components and their enums under text names, with no logic of its own. The
 * money controller is what reads and changes these components.
 */
#include "toolkit/ECSGame/money/PlayerMoney.h"

namespace OrvantaTools::ECSGame::Player::Money {

void Describe(TypeBuilder<CurrencyType>& type) {
    type.Value("Soft", CurrencyType::Soft).Value("Hard", CurrencyType::Hard);
}

void PlayerMoney::Describe(TypeBuilder<PlayerMoney>& type) {
    type.Implements<IComponentData>()
        .Field("amount", &PlayerMoney::amount)
        .Field("income", &PlayerMoney::income)
        .Field("remainingToUpdate", &PlayerMoney::remainingToUpdate);
}

void IncomeMultiplier::Describe(TypeBuilder<IncomeMultiplier>& type) {
    type.Implements<IComponentData>().Field("multiplier", &IncomeMultiplier::multiplier);
}

// The states are listed in the order in which the controller passes through them. It stays in
// AddingMoney for one round per chunk until the reward is paid.
void Describe(TypeBuilder<MoneySoaking::State>& type) {
    type.Value("Explosion", MoneySoaking::State::Explosion)
        .Value("FirstAddingDelay", MoneySoaking::State::FirstAddingDelay)
        .Value("AddingMoney", MoneySoaking::State::AddingMoney);
}

// The chunk count goes with the state and the total, so that a restored reward can continue from
// its next chunk instead of starting over.
void MoneySoaking::Describe(TypeBuilder<MoneySoaking>& type) {
    type.Implements<IComponentData>()
        .Nested<State>()
        .Field("state", &MoneySoaking::state)
        .Field("currency", &MoneySoaking::currency)
        .Field("totalIncome", &MoneySoaking::totalIncome)
        .Field("moneyChunksCompleted", &MoneySoaking::moneyChunksCompleted)
        .Field("bonus", &MoneySoaking::bonus);
}

} // namespace OrvantaTools::ECSGame::Player::Money
