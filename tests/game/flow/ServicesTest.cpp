/*
 * Checks the services around the game without a running level: start-up callbacks, advertisement
 * requests, a loading icon, the room for a banner and advertisement analytics. Components are
 * spawned on a bare engine, driven by direct calls, frames or simulated time, and judged by their
 * callbacks, transforms or returned events.
 */
#include "game/flow/ads/MarloxServices.h"
#include "game/flow/analytics/HCAnalyticsManager.h"
#include "tests/game/HeldAds.h"
#include "tests/support/EngineTest.h"

namespace Marlox {
namespace {

using testing::ElementsAre;

using PublisherServices = EngineTest;

TEST_F(PublisherServices, WaitingActionsRunOnceAtTheFirstFrameAndLaterOnesAtOnce) {
    const auto facade = Spawn<MarloxOVXMainSDKManager>();
    const auto quitter = Spawn<MarloxAdsManager>();
    int runs = 0;
    facade->SubscribeOnInitiFinished({}, [&] { ++runs; });
    // Adds 100 rather than 1, so a subscription that outlived its removal would show as 101 and
    // not pass for a second run of the first action.
    facade->SubscribeOnInitiFinished(quitter, [&] { runs += 100; });
    facade->UnsubscribeOnInitiFinished(quitter);
    EXPECT_EQ(runs, 0);
    Frames(2);
    EXPECT_EQ(runs, 1);
    // The start is over by now, so the action runs inside this very call and no frame is needed.
    facade->SubscribeOnInitiFinished({}, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST_F(PublisherServices, ARequestCompletesAndIsThenReportedUnlessItsConditionIsFalse) {
    const auto facade = Spawn<MarloxOVXMainSDKManager>();
    const auto sink = Spawn<CustomEvents>();
    for (const bool condition : {true, false}) {
        facade->ShowRewarded([=](bool watched) { sink->names.push_back(watched ? "watched" : "skipped"); },
                             AdPlacement::skinProgress_acc_rv, condition);
        facade->ShowInterstitial([=] { sink->names.push_back("shown"); }, AdPlacement::winLevel_restart_fs,
                                 condition);
    }
    // The callback comes before the report. With a false condition it still runs, and with true
    // for the rewarded one, but no "AD:" event follows.
    EXPECT_THAT(sink->names, ElementsAre("watched", "AD:RV:skinProgress_acc_rv", "shown",
                                         "AD:FS:winLevel_restart_fs", "watched", "shown"));
}

TEST_F(PublisherServices, TheLoadingIconFillsUprightAndEmptiesWithATurn) {
    const auto image = GameObject::CreateRect("Icon")->AddComponent<Image>();
    image->gameObject()->AddComponent<LoadingIcon>();
    // The passes add up: at 0.5 seconds the icon is half full and upright, and at 1.5 it is half
    // empty and turned by 180 degrees.
    for (const auto& [seconds, degrees] : {std::pair(0.5, 0), std::pair(1.0, 180)}) {
        Pass(seconds);
        EXPECT_NEAR(image->fillAmount(), 0.5, 0.02);
        EXPECT_NEAR(image->transform()->eulerAngles().z, degrees, 8);
    }
}

TEST_F(PublisherServices, ABannerLiftsItsRectangleOnlyOnce) {
    struct WithBanner : BaseHCMainSDKManager {
        bool IsBannerShown() const override { return true; }
    };
    Spawn<WithBanner>();
    const auto bar = GameObject::CreateRect("Bar");
    // Inactive while it is put together, so the handler is not enabled before it has its target.
    bar->SetActive(false);
    const auto rect = bar->AddComponent<BannerOffsetHandler>()->_targetRect = RectOf(bar->transform());
    rect->setAnchoredPosition({5, 20});
    for (const bool active : {true, false, true})
        bar->SetActive(active);
    // The bar was activated twice, yet 20 has become 120 and not 220.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5, 120));
}

TEST_F(PublisherServices, TheEndOfAnAdvertisementIsReportedOnceForEachPress) {
    // The calls share state and their order matters: a press opens one report, the first finish
    // uses it up, and a second finish returns nothing until the next press.
    EXPECT_EQ(HCAnalyticsManager::OnAdPressed(AdType::RewardedVideo, "shop", true).size(), 2);
    EXPECT_FALSE(HCAnalyticsManager::OnAdShowingFinished(AdType::RewardedVideo, "shop", "watched").empty());
    EXPECT_TRUE(HCAnalyticsManager::OnAdShowingFinished(AdType::RewardedVideo, "shop", "closed").empty());
    EXPECT_EQ(HCAnalyticsManager::OnAdPressed(AdType::Banner, "shop", false).size(), 1);
    EXPECT_FALSE(HCAnalyticsManager::OnAdShowingFinished(AdType::Banner, "shop", "closed").empty());
}

} // namespace
} // namespace Marlox
