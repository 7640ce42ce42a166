#pragma once

#include "game/Game.h"
#include "toolkit/foundation/balance/BalanceSettings.h"

namespace Marlox {

/// What a won level pays.
class MarloxMoneyConfig : public BalanceSettingsOf<MarloxMoneyConfig> {
public:
    int levelWinMoneyBase = 50; ///< Coins of every win.
    int levelWinMoneyCoef = 0;  ///< Coins added for each level before the one that was won.

    float levelWinX3Chance() const { return 0.25f; }

    static void Describe(TypeBuilder<MarloxMoneyConfig>& type);
};

} // namespace Marlox
