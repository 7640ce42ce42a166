#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvantaTools {

/// Whether the consent rules apply; `RealValueFromMax` takes what the mediation service reports.
enum class ConscentAppliementOption { RealValueFromMax, Applied, NotApplied };
void Describe(TypeBuilder<ConscentAppliementOption>& type);

/// The ad networks that the service can mediate.
enum class Mediations {
    ADMOB_NETWORK,
    FACEBOOK_MEDIATE,
    ENGINE_NETWORK,
    APPLOVIN_NETWORK,
    ADCOLONY_NETWORK,
    TAPJOY_NETWORK,
    IRONSOURCE_NETWORK,
    INMOBI_NETWORK,
    AMAZON_NETWORK,
    CHARTBOOST_NETWORK,
    FYBER_NETWORK,
    GOOGLEADMANAGER_NETWORK,
    MAIO_NETWORK,
    MINTEGRAL_NETWORK,
    MYTARGET_NETWORK,
    NEND_NETWORK,
    OGURY_PRESAGE_NETWORK,
    SMAATO_NETWORK,
    TENCENT_NETWORK,
    TIKTOK_NETWORK,
    VERIZON_NETWORK,
    VOODOOADS_NETWORK,
    VUNGLE_NETWORK,
    YANDEX_NETWORK,
};
void Describe(TypeBuilder<Mediations>& type);

/// The settings of the ad mediation service, which is switched off.
class MaxSDKSettings : public SettingsScriptable<MaxSDKSettings> {
public:
    struct PlatformSettings {
        // Written out: `std::optional` below cannot yet see an implicit one.
        PlatformSettings() {}

        bool enabled = false;
        std::string rewardedAdUnitId;
        std::string interstitialAdUnitId;
        std::string bannerAdUnitId;

        static void Describe(TypeBuilder<PlatformSettings>& type);
    };

    std::string SDKKey; ///< Supplied with the build.
    bool customSDKKeyAllowed = false;
    bool interstitialsEnabled = true;
    bool rewardedVideosEnabled = true;
    bool bannerAdsEnabled = true;
    ConscentAppliementOption conscentInEditor = ConscentAppliementOption::Applied;
    ConscentAppliementOption conscentInDevBuild = ConscentAppliementOption::RealValueFromMax;
    std::optional<PlatformSettings> ios;
    std::optional<PlatformSettings> android;
    std::vector<Mediations> enabledMediations{Mediations::ADMOB_NETWORK, Mediations::ENGINE_NETWORK,
                                              Mediations::FACEBOOK_MEDIATE, Mediations::IRONSOURCE_NETWORK,
                                              Mediations::TAPJOY_NETWORK};

    /// The option that holds here. A release build outside the editor always takes the real value.
    ConscentAppliementOption conscent() const;
    /// `android` on Android, else `ios`.
    const std::optional<PlatformSettings>& currPlatform() const;

    static void Describe(TypeBuilder<MaxSDKSettings>& type);

protected:
    std::optional<std::string> SubFolder() const override { return "MaxSDK"; }
};

} // namespace OrvantaTools
