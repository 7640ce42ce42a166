#pragma once

#include "engine/scene/Component.h"
#include "game/flow/ads/IMainSDKManager.h"

namespace BaseHC {

/// The facade of a build without a publisher's services. It is ready from its first frame, answers every
/// request at once as shown and watched, and then reports the request as a custom analytics event.
class BaseHCMainSDKManager : public Component, public IMainSDKManager {
public:
    bool _adsEnabled = false;
    Event<> BannerShown;

    /// The facade in use, when it is of this class.
    virtual Ref<BaseHCMainSDKManager> Instance() const { return instance.As<BaseHCMainSDKManager>(); }

    bool IsRewardedAvailable() const override { return true; }
    bool IsInterstitialAvailable() const override { return true; }
    bool IsBannerShown() const override { return false; }
    bool IsInitialized() const override { return _initFinished; }
    bool AdsEnabled() const override { return _adsEnabled; }

    void SubscribeOnInitiFinished(Owner owner, std::function<void()> action) override;
    void UnsubscribeOnInitiFinished(Owner owner) override { Instance()->InitFinished.Unsubscribe(owner); }
    void ShowInterstitial(std::function<void()> onComplete, AdPlacement placement, bool condition) override;
    void ShowRewarded(std::function<void(bool)> onComplete, AdPlacement placement, bool condition) override;

    static void Describe(TypeBuilder<BaseHCMainSDKManager>& type);

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override { OnInitFinished(); }
    virtual void OnInitFinished();
    virtual void ShowInterstitialInternal(std::function<void()> onComplete, AdPlacement placement);
    virtual void ShowRewardedInternal(std::function<void(bool)> onComplete, AdPlacement placement);

private:
    bool _initFinished = false;
};

} // namespace BaseHC
