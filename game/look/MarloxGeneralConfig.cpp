/*
 * Registers the general settings by name on top of the shared balance settings; the strings equal
 * the member names, and the starting values are the initializers in the header.
 */
#include "game/look/MarloxGeneralConfig.h"

namespace Marlox {

void MarloxGeneralConfig::Describe(TypeBuilder<MarloxGeneralConfig>& type) {
    type.Base<BalanceSettingsOf<MarloxGeneralConfig>>()
        .Field("CameraIndex", &MarloxGeneralConfig::CameraIndex)
        .Field("showNoTouchInterstitial", &MarloxGeneralConfig::showNoTouchInterstitial)
        .Field("showNoTouchInterstitialTime", &MarloxGeneralConfig::showNoTouchInterstitialTime)
        .Field("noThanksDelay", &MarloxGeneralConfig::noThanksDelay)
        .Field("fsBeforeWinscreen", &MarloxGeneralConfig::fsBeforeWinscreen);
}

} // namespace Marlox
