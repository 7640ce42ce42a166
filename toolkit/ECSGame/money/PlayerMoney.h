#pragma once

#include "engine/entities/Entity.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::ECSGame::Player::Money {

/// Only soft money has an account.
enum class CurrencyType { Soft, Hard };
void Describe(TypeBuilder<CurrencyType>& type);

/// On the player entity.
struct PlayerMoney {
    double amount = 0;
    double income = 0;           ///< Regular income per minute.
    float remainingToUpdate = 0; ///< Seconds until `income` is refreshed.

    static void Describe(TypeBuilder<PlayerMoney>& type);
};

/// A factor of all income, on an entity of its own with the `DurableProcess` that sets its lifetime.
struct IncomeMultiplier {
    double multiplier = 0;

    static void Describe(TypeBuilder<IncomeMultiplier>& type);
};

/// A reward that is paid in chunks as its coins land, on an entity of its own with the `DurableProcess` that
/// times its current state.
struct MoneySoaking {
    enum class State { Explosion, FirstAddingDelay, AddingMoney };
    friend void Describe(TypeBuilder<State>& type);

    State state = State::Explosion;
    CurrencyType currency = CurrencyType::Soft;
    double totalIncome = 0;
    int moneyChunksCompleted = 0;
    bool bonus = false; ///< Whether multipliers raise the reward.

    static void Describe(TypeBuilder<MoneySoaking>& type);
};

} // namespace OrvantaTools::ECSGame::Player::Money
