/*
 * Registers the numbers of the win payout by name; the chance is a property read through its
 * getter, with no field behind it.
 */
#include "game/flow/money/MarloxMoneyConfig.h"

namespace Marlox {

void MarloxMoneyConfig::Describe(TypeBuilder<MarloxMoneyConfig>& type) {
    type.Base<BalanceSettingsOf>()
        .Field("levelWinMoneyBase", &MarloxMoneyConfig::levelWinMoneyBase)
        .Field("levelWinMoneyCoef", &MarloxMoneyConfig::levelWinMoneyCoef)
        .Property("levelWinX3Chance", &MarloxMoneyConfig::levelWinX3Chance);
}

} // namespace Marlox
