/*
 * Sends advertisement requests to the facade in use, with the caller's callback wrapped so that it
 * is tied to the life of its owner. A facade must be in place before either request is made.
 */
#include "game/flow/ads/IMainSDKManager.h"

namespace BaseHC {
namespace {

// Owner and action are captured by value, since the answer may come long after the request has
// returned. The owner is tested at that moment, not when the wrapper is made. The variable
// argument list lets one wrapper serve both the rewarded answer, a bool, and the interstitial one,
// which has none.
auto WhileAlive(Owner owner, auto action) {
    return [=](auto... answer) {
        if (!owner.gone())
            action(answer...);
    };
}

} // namespace

void Describe(TypeBuilder<AdPlacement>& type) {
    using enum AdPlacement;
    type.Value("winLevel_before_fs", winLevel_before_fs)
        .Value("winLevel_after_fs", winLevel_after_fs)
        .Value("winLevel_moneyMult_rv", winLevel_moneyMult_rv)
        .Value("winLevel_restart_fs", winLevel_restart_fs)
        .Value("loseLevel_restart_fs", loseLevel_restart_fs)
        .Value("loseLevel_resume_fs", loseLevel_resume_fs)
        .Value("skinsWindow_getCoins_rv", skinsWindow_getCoins_rv)
        .Value("skinsWindow_unlockSkin_rv", skinsWindow_unlockSkin_rv)
        .Value("skinProgress_unlockSkin_rv", skinProgress_unlockSkin_rv)
        .Value("skinProgress_acc_rv", skinProgress_acc_rv);
}

void RequestRewarded(Owner owner, AdPlacement placement, std::function<void(bool)> onAnswer) {
    IMainSDKManager::instance->ShowRewarded(WhileAlive(owner, std::move(onAnswer)), placement, true);
}

void RequestInterstitial(Owner owner, AdPlacement placement, std::function<void()> onComplete) {
    IMainSDKManager::instance->ShowInterstitial(WhileAlive(owner, std::move(onComplete)), placement, true);
}

} // namespace BaseHC
