/*
 * Registers the vendor settings with the reflection layer and picks the ad identifiers for the
 * running platform. A `Describe` ties a string to a member, and that string is separate from the
 * C++ name: after renaming a member, the exposed name stays as it was until its string is changed
 * too.
 */
#include "toolkit/ui/vendors/VendorSettings.h"

#include "toolkit/foundation/settings/TargetPlatform.h"

namespace OrvantaTools {

void AppsFlyerSettings::Describe(TypeBuilder<AppsFlyerSettings>& type) {
    type.Base<SettingsScriptable>().Field("APPSFLYER_DEV_KEY", &AppsFlyerSettings::APPSFLYER_DEV_KEY);
}

void FBSettings::Describe(TypeBuilder<FBSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("FacebookAppName", &FBSettings::FacebookAppName)
        .Field("FacebookAppId", &FBSettings::FacebookAppId)
        .Field("logs", &FBSettings::logs);
}

void FlurrySettings::Describe(TypeBuilder<FlurrySettings>& type) {
    type.Base<SettingsScriptable>().Field("key", &FlurrySettings::key);
}

// No `Base` call here, because this is a plain struct inside the ads settings and not a settings
// asset. One description serves both `ios` and `android`.
void GoogleMobileAdsModuleSettings::PlatformSettings::Describe(TypeBuilder<PlatformSettings>& type) {
    type.Field("appId", &PlatformSettings::appId)
        .Field("rewardedAdUnitId", &PlatformSettings::rewardedAdUnitId)
        .Field("interstitialAdUnitId", &PlatformSettings::interstitialAdUnitId);
}

// Returns a reference into this object, so it must not outlive the settings. The platform is asked
// anew on each call.
const GoogleMobileAdsModuleSettings::PlatformSettings& GoogleMobileAdsModuleSettings::currPlatform() const {
    return TargetPlatformUtils::current() == TargetPlatform::Android ? android : ios;
}

void GoogleMobileAdsModuleSettings::Describe(TypeBuilder<GoogleMobileAdsModuleSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("testDevices", &GoogleMobileAdsModuleSettings::testDevices)
        .Field("ios", &GoogleMobileAdsModuleSettings::ios)
        .Field("android", &GoogleMobileAdsModuleSettings::android)
        .Field("useTestAdUnitIdsFromGoogle", &GoogleMobileAdsModuleSettings::useTestAdUnitIdsFromGoogle)
        .Field("interstitialsEnabled", &GoogleMobileAdsModuleSettings::interstitialsEnabled)
        .Field("rewardedEnabled", &GoogleMobileAdsModuleSettings::rewardedEnabled)
        .Field("enabled", &GoogleMobileAdsModuleSettings::enabled)
        .Field("applovinAPIKey", &GoogleMobileAdsModuleSettings::applovinAPIKey);
}

} // namespace OrvantaTools
