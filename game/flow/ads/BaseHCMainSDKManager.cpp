/*
 * Answers advertisement requests without showing anything: the completion runs inside the request,
 * and an analytics event follows it. A request whose condition is false completes too, but skips
 * the internal methods and so leaves no event. Readiness is a flag and an event together, the flag
 * serving those who ask late.
 */
#include "game/flow/ads/BaseHCMainSDKManager.h"

#include "game/flow/analytics/BaseHCAnalyticsManager.h"

namespace BaseHC {

void BaseHCMainSDKManager::SubscribeOnInitiFinished(Owner owner, std::function<void()> action) {
    if (!action)
        return;
    // InitFinished may already have been raised, and an action subscribed after that would be left
    // waiting, so it runs here instead.
    if (Instance()->_initFinished)
        action();
    else
        Instance()->InitFinished.Subscribe(owner, std::move(action));
}

void BaseHCMainSDKManager::ShowInterstitial(std::function<void()> onComplete, AdPlacement placement,
                                            bool condition) {
    if (condition)
        ShowInterstitialInternal(std::move(onComplete), placement);
    else if (onComplete)
        onComplete();
}

void BaseHCMainSDKManager::ShowRewarded(std::function<void(bool)> onComplete, AdPlacement placement,
                                        bool condition) {
    // Without an advertisement the player still gets the reward, as the answer is true.
    if (condition)
        ShowRewardedInternal(std::move(onComplete), placement);
    else if (onComplete)
        onComplete(true);
}

void BaseHCMainSDKManager::OnInitFinished() {
    // Set before the event is raised, so that a listener which subscribes a further action has it
    // run at once.
    Instance()->_initFinished = true;
    InitFinished.Raise();
}

void BaseHCMainSDKManager::ShowInterstitialInternal(std::function<void()> onComplete, AdPlacement placement) {
    if (onComplete)
        onComplete();
    IHCAnalyticsManager::Instance->TrackCustomEvent("AD:FS:" + EnumName(placement));
}

void BaseHCMainSDKManager::ShowRewardedInternal(std::function<void(bool)> onComplete, AdPlacement placement) {
    if (onComplete)
        onComplete(true);
    IHCAnalyticsManager::Instance->TrackCustomEvent("AD:RV:" + EnumName(placement));
}

void BaseHCMainSDKManager::Describe(TypeBuilder<BaseHCMainSDKManager>& type) {
    type.Implements<IMainSDKManager>().Field("_adsEnabled", &BaseHCMainSDKManager::_adsEnabled);
}

} // namespace BaseHC
