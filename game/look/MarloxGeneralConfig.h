#pragma once

#include "game/Game.h"
#include "toolkit/foundation/balance/BalanceSettings.h"

namespace Marlox {

/// The game's general tunable numbers. Times are in seconds.
class MarloxGeneralConfig : public BalanceSettingsOf<MarloxGeneralConfig> {
public:
    int CameraIndex = 0; ///< The virtual camera that the debug panel has stepped to.
    bool showNoTouchInterstitial = true;
    float showNoTouchInterstitialTime = 7;
    /// Real time after which the reward, lose and offer windows show their second button.
    float noThanksDelay = 1.5f;
    bool fsBeforeWinscreen = false;

    static void Describe(TypeBuilder<MarloxGeneralConfig>& type);
};

} // namespace Marlox
