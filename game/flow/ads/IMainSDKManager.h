#pragma once

#include "engine/core/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Game.h"

#include <functional>

namespace BaseHC {

/// Where in the game an advertisement is asked for. "rv" is a rewarded one, "fs" a full-screen interstitial.
enum class AdPlacement {
    winLevel_before_fs,
    winLevel_after_fs,
    winLevel_moneyMult_rv,
    winLevel_restart_fs,
    loseLevel_restart_fs,
    loseLevel_resume_fs,
    skinsWindow_getCoins_rv,
    skinsWindow_unlockSkin_rv,
    skinProgress_unlockSkin_rv,
    skinProgress_acc_rv,
};
void Describe(TypeBuilder<AdPlacement>& type);

/// The facade of the publisher's services. A request's completion may run inside the request or at any time
/// after it; an empty completion is allowed.
class IMainSDKManager {
public:
    /// The facade in use.
    static inline Ref<IMainSDKManager> instance;

    Event<> InitFinished;

    virtual ~IMainSDKManager() = default;

    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    /// Runs `action` when initialising has finished, which may be at once, unless `owner` is gone by then.
    virtual void SubscribeOnInitiFinished(Owner owner, std::function<void()> action) = 0;
    /// Takes back the waiting actions of `owner`.
    virtual void UnsubscribeOnInitiFinished(Owner owner) = 0;
    /// With a false `condition` nothing is shown and the request completes at once.
    virtual void ShowInterstitial(std::function<void()> onComplete, AdPlacement placement,
                                  bool condition) = 0;
    /// Completes with whether the advertisement was watched. A false `condition` counts as watched.
    virtual void ShowRewarded(std::function<void(bool)> onComplete, AdPlacement placement,
                              bool condition) = 0;
    virtual bool IsBannerShown() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool AdsEnabled() const = 0;
};

// Ask the facade in use for an advertisement. An answer that comes after `owner` is gone is dropped.
void RequestRewarded(Owner owner, AdPlacement placement, std::function<void(bool watched)> onAnswer);
void RequestInterstitial(Owner owner, AdPlacement placement, std::function<void()> onComplete);

} // namespace BaseHC
