#pragma once

#include "game/flow/ads/AdViews.h"
#include "game/flow/ads/BaseHCMainSDKManager.h"

// The places where a build with a publisher's services hooks them in. This build adds nothing to their bases.
namespace Marlox {

class MarloxOVXMainSDKManager : public BaseHCMainSDKManager {
public:
    using BaseHCMainSDKManager::Instance;
    /// The facade in use, when it is of this class.
    static Ref<MarloxOVXMainSDKManager> TypedInstance() { return instance.As<MarloxOVXMainSDKManager>(); }
};

class MarloxAdBlockerHandler : public AdBlockerHandler {};
class MarloxAdsManager : public Component {};
class MarloxIAPManager : public Component {};

} // namespace Marlox

namespace HC {

class NoTouchInterstitialDetector : public Engine::Component {};

} // namespace HC
