#pragma once

#include "game/flow/ads/BaseHCMainSDKManager.h"
#include "game/flow/analytics/BaseHCAnalyticsManager.h"

namespace Marlox {

/// A facade whose rewarded advertisements run until the test ends them. Spawning one puts it in use.
class HeldAds : public BaseHCMainSDKManager {
public:
    bool available = true;
    std::vector<AdPlacement> requests;

    HeldAds() { _adsEnabled = true; }
    bool IsRewardedAvailable() const override { return available; }
    void Answer(bool watched) { std::exchange(running_, {})(watched); }

protected:
    void ShowRewardedInternal(std::function<void(bool)> onComplete, AdPlacement placement) override {
        requests.push_back(placement);
        running_ = std::move(onComplete);
    }

private:
    std::function<void(bool)> running_;
};

/// A sink that keeps the custom events. Spawning one puts it in use.
class CustomEvents : public BaseHCAnalyticsManager {
public:
    std::vector<std::string> names;

    void TrackCustomEvent(const std::string& eventName) override { names.push_back(eventName); }
};

} // namespace Marlox
