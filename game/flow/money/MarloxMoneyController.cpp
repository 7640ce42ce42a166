/*
 * Leaves the arithmetic of the balance to the toolkit's controller and raises `AmountChanged`
 * after it, so that listeners read the new amount.
 */
#include "game/flow/money/MarloxMoneyController.h"

namespace Marlox {

void MarloxMoneyController::InitDefault() {
    PlayerMoneyController::InitDefault();
    // Comes after the base defaults, so that 0 is the last start balance set. This override raises
    // no `AmountChanged`; the money view refreshes on `WorldReseted` instead.
    SetStartMoney(0);
}

void MarloxMoneyController::AddMoney(double income, bool regular) {
    PlayerMoneyController::AddMoney(income, regular);
    AmountChanged.Raise(Amount());
}

void MarloxMoneyController::PayMoney(double pay, const std::string& reason) {
    PlayerMoneyController::PayMoney(pay, reason);
    AmountChanged.Raise(Amount());
}

void MarloxMoneyController::DebugMultiply(double multiplier) {
    PlayerMoneyController::DebugMultiply(multiplier);
    AmountChanged.Raise(Amount());
}

void MarloxMoneyController::Describe(TypeBuilder<MarloxMoneyController>& type) {
    type.Base<PlayerMoneyController>().Implements<IHCMoneyController>();
}

} // namespace Marlox
