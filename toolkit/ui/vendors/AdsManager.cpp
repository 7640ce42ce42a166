/*
 * Gives the kinds of advertisement the names that the type builder knows them by.
 */
#include "toolkit/ui/vendors/AdsManager.h"

namespace OrvantaTools {

void Describe(TypeBuilder<AdType>& type) {
    using enum AdType;
    type.Value("RewardedVideo", RewardedVideo).Value("Interstitial", Interstitial).Value("Banner", Banner);
}

} // namespace OrvantaTools
