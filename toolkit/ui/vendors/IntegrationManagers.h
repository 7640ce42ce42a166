#pragma once

#include "toolkit/foundation/scene/ComponentHasInstance.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace OrvantaTools {

/// Base of the wrapper of one outside service. Every service is switched off: the wrappers answer fixed
/// values and contact nothing.
template <class TSelf>
class IntegrationManager : public ComponentHasInstance<TSelf> {
public:
    virtual bool destroyIfAdsNotSelected() const { return false; }

    static void Describe(TypeBuilder<IntegrationManager>& type) {
        type.template Base<ComponentHasInstance<TSelf>>();
    }

protected:
    IntegrationManager() = default;
};

/// The names and values that go with an analytics event.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// An ad network.
class AppLovinManager : public IntegrationManager<AppLovinManager> {
public:
    bool rewardedVideoUsed() const { return false; }
    bool interstitialAdUsed() const { return false; }
    bool testAdsEnabledInSDK() const { return false; }
    bool editorTestModeEnabled() const { return false; }
};

/// Ad mediation.
class MaxSDKManager : public IntegrationManager<MaxSDKManager> {
public:
    bool logging = false;

    bool rewardedVideoUsed() const { return false; }
    bool interstitialAdUsed() const { return false; }
    bool bannerAdUsed() const { return false; }
    void ShowMaxSDKDebugTool() {}

    static void Describe(TypeBuilder<MaxSDKManager>& type);
};

/// Install attribution.
class AppsFlyerManager : public IntegrationManager<AppsFlyerManager> {};

/// A social network's app events.
class FBManager : public IntegrationManager<FBManager> {
public:
    void Send(const std::string& /*eventName*/, const EventParameters& = {}) {}
};

/// Analytics.
class FlurryManager : public IntegrationManager<FlurryManager> {};

/// Game analytics.
class GAManager : public IntegrationManager<GAManager> {
public:
    void Send(const std::string& /*eventName*/, const EventParameters& = {}) {}
};

/// The sign-in to game services.
class GooglePlayGamesManager : public IntegrationManager<GooglePlayGamesManager> {
public:
    static bool authed() { return false; }
    /// Answers false at once, when there is a callback.
    static void Authenticate(bool silent, const std::function<void(bool)>& onResponse = {});
};

} // namespace OrvantaTools
