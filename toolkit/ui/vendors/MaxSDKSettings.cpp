/*
 * Holds the choices behind the ad mediation settings and registers them with the type builder. Two
 * lookups depend on where the game runs: conscent picks the consent option by editor and build
 * mode, and currPlatform picks the ad units by target platform. Both read the settings without
 * changing them.
 */
#include "toolkit/ui/vendors/MaxSDKSettings.h"

#include "engine/platform/Platform.h"
#include "toolkit/foundation/settings/BuildMode.h"
#include "toolkit/foundation/settings/TargetPlatform.h"

namespace OrvantaTools {

void Describe(TypeBuilder<ConscentAppliementOption>& type) {
    using enum ConscentAppliementOption;
    type.Value("RealValueFromMax", RealValueFromMax)
        .Value("Applied", Applied)
        .Value("NotApplied", NotApplied);
}

// Every network of the enum is listed under its own spelling. One added to the enum needs an entry
// here too, or the type builder will not be told of it.
void Describe(TypeBuilder<Mediations>& type) {
    using enum Mediations;
    type.Value("ADMOB_NETWORK", ADMOB_NETWORK)
        .Value("FACEBOOK_MEDIATE", FACEBOOK_MEDIATE)
        .Value("ENGINE_NETWORK", ENGINE_NETWORK)
        .Value("APPLOVIN_NETWORK", APPLOVIN_NETWORK)
        .Value("ADCOLONY_NETWORK", ADCOLONY_NETWORK)
        .Value("TAPJOY_NETWORK", TAPJOY_NETWORK)
        .Value("IRONSOURCE_NETWORK", IRONSOURCE_NETWORK)
        .Value("INMOBI_NETWORK", INMOBI_NETWORK)
        .Value("AMAZON_NETWORK", AMAZON_NETWORK)
        .Value("CHARTBOOST_NETWORK", CHARTBOOST_NETWORK)
        .Value("FYBER_NETWORK", FYBER_NETWORK)
        .Value("GOOGLEADMANAGER_NETWORK", GOOGLEADMANAGER_NETWORK)
        .Value("MAIO_NETWORK", MAIO_NETWORK)
        .Value("MINTEGRAL_NETWORK", MINTEGRAL_NETWORK)
        .Value("MYTARGET_NETWORK", MYTARGET_NETWORK)
        .Value("NEND_NETWORK", NEND_NETWORK)
        .Value("OGURY_PRESAGE_NETWORK", OGURY_PRESAGE_NETWORK)
        .Value("SMAATO_NETWORK", SMAATO_NETWORK)
        .Value("TENCENT_NETWORK", TENCENT_NETWORK)
        .Value("TIKTOK_NETWORK", TIKTOK_NETWORK)
        .Value("VERIZON_NETWORK", VERIZON_NETWORK)
        .Value("VOODOOADS_NETWORK", VOODOOADS_NETWORK)
        .Value("VUNGLE_NETWORK", VUNGLE_NETWORK)
        .Value("YANDEX_NETWORK", YANDEX_NETWORK);
}

// The two optional members ios and android share this layout, so a field added here applies to
// both platforms.
void MaxSDKSettings::PlatformSettings::Describe(TypeBuilder<PlatformSettings>& type) {
    type.Field("enabled", &PlatformSettings::enabled)
        .Field("rewardedAdUnitId", &PlatformSettings::rewardedAdUnitId)
        .Field("interstitialAdUnitId", &PlatformSettings::interstitialAdUnitId)
        .Field("bannerAdUnitId", &PlatformSettings::bannerAdUnitId);
}

ConscentAppliementOption MaxSDKSettings::conscent() const {
    // The editor is tested before the build mode, so conscentInEditor holds there even when
    // BuildMode reports a release.
    if (Platform::current().device().facts.isEditor)
        return conscentInEditor;
    // The setting for development builds defaults to RealValueFromMax, so they behave like a
    // release until it is changed.
    return BuildMode::release() ? ConscentAppliementOption::RealValueFromMax : conscentInDevBuild;
}

// The result refers to a member of these settings and must not outlive them. It can be empty, so
// test it before reading an ad unit id; the enabled flag inside is a separate matter.
const std::optional<MaxSDKSettings::PlatformSettings>& MaxSDKSettings::currPlatform() const {
    return TargetPlatformUtils::current() == TargetPlatform::Android ? android : ios;
}

void MaxSDKSettings::Describe(TypeBuilder<MaxSDKSettings>& type) {
    // A new setting has to be added to this list as well as to the class. Values not set otherwise
    // keep the initialisers in the class, such as the five networks of enabledMediations.
    type.Base<SettingsScriptable>()
        .Field("SDKKey", &MaxSDKSettings::SDKKey)
        .Field("customSDKKeyAllowed", &MaxSDKSettings::customSDKKeyAllowed)
        .Field("interstitialsEnabled", &MaxSDKSettings::interstitialsEnabled)
        .Field("rewardedVideosEnabled", &MaxSDKSettings::rewardedVideosEnabled)
        .Field("bannerAdsEnabled", &MaxSDKSettings::bannerAdsEnabled)
        .Field("conscentInEditor", &MaxSDKSettings::conscentInEditor)
        .Field("conscentInDevBuild", &MaxSDKSettings::conscentInDevBuild)
        .Field("ios", &MaxSDKSettings::ios)
        .Field("android", &MaxSDKSettings::android)
        .Field("enabledMediations", &MaxSDKSettings::enabledMediations);
}

} // namespace OrvantaTools
