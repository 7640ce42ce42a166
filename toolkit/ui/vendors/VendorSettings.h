/*
 * Holds the per-service settings as plain data, one class for each service, with a `Describe` that
 * exposes the fields by name. Nothing is checked here: a new object has empty keys, and its
 * switches have the defaults written beside them.
 */
#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <string>
#include <vector>

namespace OrvantaTools {

// The keys and switches of the outside services. While those are switched off, nothing reads them.

class AppsFlyerSettings : public SettingsScriptable<AppsFlyerSettings> {
public:
    std::string APPSFLYER_DEV_KEY;

    static void Describe(TypeBuilder<AppsFlyerSettings>& type);

protected:
    // The other settings classes here keep the base's answer.
    std::optional<std::string> SubFolder() const override { return "AppsFlyer"; }
};

class FBSettings : public SettingsScriptable<FBSettings> {
public:
    std::string FacebookAppName;
    std::string FacebookAppId;
    bool logs = false;

    static void Describe(TypeBuilder<FBSettings>& type);
};

class FlurrySettings : public SettingsScriptable<FlurrySettings> {
public:
    std::string key;

    static void Describe(TypeBuilder<FlurrySettings>& type);
};

class GoogleMobileAdsModuleSettings : public SettingsScriptable<GoogleMobileAdsModuleSettings> {
public:
    // One platform's identifiers. The owner holds two sets side by side, and `currPlatform`
    // chooses between them when asked.
    struct PlatformSettings {
        std::string appId;
        std::string rewardedAdUnitId;
        std::string interstitialAdUnitId;

        static void Describe(TypeBuilder<PlatformSettings>& type);
    };

    std::vector<std::string> testDevices;
    PlatformSettings ios;
    PlatformSettings android;
    bool useTestAdUnitIdsFromGoogle = false;
    // This and the next two switches start on, although the identifiers start empty.
    bool interstitialsEnabled = true;
    bool rewardedEnabled = true;
    bool enabled = true;
    std::string applovinAPIKey;

    /// `android` on Android, else `ios`.
    const PlatformSettings& currPlatform() const;

    static void Describe(TypeBuilder<GoogleMobileAdsModuleSettings>& type);
};

} // namespace OrvantaTools
