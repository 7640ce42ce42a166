/*
 * Follows what happens after a won level: stars, the reward with its doubling, the gift bar and
 * the way to the next menu. Win and WinUpToGift bring the game to a window, the tests press its
 * buttons, and coins, progress or level text are then compared. Spawning HeldAds leaves an
 * advertisement pending until Answer says whether it was watched, so the wait itself can be tested
 * too.
 */
#include "game/skins/gifts/MarloxGiftProgression.h"
#include "game/skins/gifts/MarloxGiftProgressionController.h"
#include "game/windows/MarloxMainMenuWindow.h"
#include "game/windows/win/MarloxWinLevelRewardSubWindow.h"
#include "game/windows/win/MarloxWinLevelWindow.h"
#include "tests/game/GameTest.h"
#include "tests/game/HeldAds.h"

namespace Marlox::UI {
namespace {

using testing::ElementsAre;

class WinScreen : public GameTest {
protected:
    Ref<MarloxWinLevelRewardSubWindow> Win() {
        StartPlay();
        Press(Key::W);
        return Await<MarloxWinLevelRewardSubWindow>();
    }
    /// Wins and takes the reward, with the gift bar at `progress`.
    Ref<MarloxGiftSkinProgression> WinUpToGift(float progress) {
        // The amount added is the difference, which sets the bar to `progress` before the win. The
        // won level then adds its own step on top.
        gifts()->AddProgress(progress - gifts()->Progress());
        Push(Win()->_noThanksBtn);
        return Await<MarloxGiftSkinProgression>();
    }
    std::string NextMenu() { return Await<MarloxMainMenuWindow>()->levelText->text(); }

    static Ref<MarloxGiftProgressionController> gifts() { return root()->giftProgression; }
    static Ref<MarloxTemplateSkinController> skins() { return root()->templateSkins; }
};

TEST_F(WinScreen, StarsLightOneByOneOnScaledTime) {
    StartPlay();
    Press(Key::W);
    const auto stars = Await<MarloxWinLevelWindow>()->_stars->stars;
    const auto lit = [&] {
        return std::ranges::count_if(stars, [](auto star) { return Visible(star->starParent); });
    };
    EXPECT_EQ(lit(), 1);
    // A whole second under Pause lights no star; after Unpause the second takes up to 0.4 seconds
    // and the third up to 0.3 more.
    root()->Pause();
    Pass(1);
    EXPECT_EQ(lit(), 1);
    root()->Unpause();
    Pass(0.4);
    EXPECT_EQ(lit(), 2);
    Pass(0.3);
    EXPECT_EQ(lit(), 3);
}

TEST_F(WinScreen, OnlyAWatchedAdvertisementDoublesTheReward) {
    const auto ads = Spawn<HeldAds>();
    const auto reward = Win();
    Push(reward->_moneyMultBtn);
    EXPECT_EQ(reward->_levelReward->rewardText->text(), "50");
    // While the advertisement is pending this press has no effect: the coins stay at 0 even after
    // it was not watched. A watched one then pays 2 x 50 = 100.
    Push(reward->_noThanksBtn);
    ads->Answer(false);
    Pass(3);
    EXPECT_EQ(coins(), 0);

    Push(reward->_moneyMultBtn);
    ads->Answer(true);
    Await<MarloxGiftSkinProgression>();
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(reward->CloseParameter(), "reward_xCoins");
}

TEST_F(WinScreen, WithoutAdvertisementsNextPaysOnce) {
    Spawn<HeldAds>()->_adsEnabled = false;
    const auto reward = Win();
    ASSERT_TRUE(PassUntil([&] { return Visible(reward->_nextBtn); }, 0.6));
    Pass(2);
    EXPECT_FALSE(Visible(reward->_moneyMultBtn) || Visible(reward->_noThanksBtn));
    Push(reward->_nextBtn);
    // Calls the handler again after the press, and the reward is still paid once: 50, not 100.
    reward->NextPressed();
    Push(Await<MarloxGiftSkinProgression>()->_nextButton);
    EXPECT_EQ(NextMenu(), "Level 2");
    EXPECT_EQ(coins(), 50);
}

TEST_F(WinScreen, ARestartGivesNothingAndLeavesNothingBehind) {
    Push(Win()->_restartBtn);
    EXPECT_EQ(NextMenu(), "Level 1");
    // Four seconds would let a late payment or a left-over step of the closed window show itself.
    Pass(4);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(gifts()->Progress(), 0);

    Win();
    EXPECT_FALSE(Visible(window<MarloxGiftSkinProgression>()));
}

TEST_F(WinScreen, AShowingThatIsCutShortDoesNotCostTheNextOneItsReward) {
    // Key D cuts off the current showing before a new level is won. Four seconds later the new
    // reward must still be on screen, waiting for its own button.
    const auto winAnotherAtOnce = [this] {
        Press(Key::D);
        StartPlay();
        Press(Key::W);
        Pass(4);
        EXPECT_TRUE(Visible(window<MarloxWinLevelRewardSubWindow>()));
        EXPECT_FALSE(Visible(window<MarloxGiftSkinProgression>()));
    };
    StartPlay();
    Press(Key::W);
    winAnotherAtOnce(); // Before the first screen has appeared.
    Push(window<MarloxWinLevelRewardSubWindow>()->_noThanksBtn);
    winAnotherAtOnce(); // While the coins fly.
}

TEST_F(WinScreen, ALevelAndEachWatchedBoostAddTheSameStep) {
    const auto ads = Spawn<HeldAds>();
    const auto gift = WinUpToGift(10);
    const int step = static_cast<int>(gifts()->ProgressionPerLevel());
    EXPECT_THAT(step, testing::AllOf(testing::Ge(15), testing::Le(35)));
    // The text still shows the starting share, although the controller already holds 10 + step.
    EXPECT_EQ(gift->_progressText->text(), "10%");
    EXPECT_EQ(gift->_boostText->text(), "BOOST +" + std::to_string(step) + "%");

    // With a step of 20, both presses find progress at 30: the unwatched boost adds nothing, and
    // the watched one then brings 50.
    for (const bool watched : {false, true}) {
        Push(gift->_accelerateBtn);
        EXPECT_EQ(gifts()->Progress(), 10 + step);
        ads->Answer(watched);
    }
    gift->setFill(0.599f);
    EXPECT_EQ(gift->_progressText->text(), "59%") << "the share is cut, not rounded";
    Push(gift->_nextButton);
    Relaunch();
    EXPECT_EQ(gifts()->Progress(), 10 + 2 * step);
}

TEST_F(WinScreen, AFullBarUnlocksTheGiftAndAnAdvertisementClaimsIt) {
    const std::int64_t reward = gifts()->GetTargetConfig()->Id();
    const auto gift = WinUpToGift(90);
    ASSERT_TRUE(PassUntil([&] { return Visible(gift->_nextButton); }));
    EXPECT_EQ(gift->_unlockedText->text(), "Unlocked");
    EXPECT_FALSE(Visible(gift->_accelerateBtn));
    EXPECT_TRUE(skins()->CanGetForAd(reward));
    // The step is at least 15, so 90 overshoots 100. The target moves to another gift and progress
    // starts from 0, with no surplus carried over.
    EXPECT_NE(gifts()->GetTargetConfig()->Id(), reward);
    EXPECT_EQ(gifts()->Progress(), 0);

    Push(gift->_getButton);
    EXPECT_EQ(NextMenu(), "Level 2");
    EXPECT_EQ(skins()->ActiveSkinId(), reward);
}

TEST_F(WinScreen, ABoostThatFillsTheBarGivesTheGift) {
    const std::int64_t reward = gifts()->GetTargetConfig()->Id();
    const auto gift = WinUpToGift(60);
    while (!gift->TargetReached()) {
        Push(gift->_accelerateBtn);
        Pass(2.5);
    }
    EXPECT_EQ(gift->_unlockedText->text(), "Owned");
    EXPECT_FALSE(Visible(gift->_getButton));
    EXPECT_TRUE(skins()->IsOwned(reward));
}

TEST_F(WinScreen, AfterTheLastGiftThereIsNoBoostAndTheRewardLeadsStraightOn) {
    // Claims gifts until one is left, which the win below then unlocks; after that there is no
    // target to boost.
    for (auto left = gifts()->viewConfigs()->size(); left > 1; --left)
        gifts()->CompleteProgression(gifts()->GetTargetConfig()->Id(), true);
    const auto gift = WinUpToGift(90);
    ASSERT_TRUE(PassUntil([&] { return Visible(gift->_nextButton); }));
    const auto sink = Spawn<CustomEvents>();
    gift->OnAccelerateClick();
    EXPECT_THAT(sink->names, ElementsAre());
    Push(gift->_nextButton);
    NextMenu();

    Push(Win()->_noThanksBtn);
    EXPECT_EQ(NextMenu(), "Level 3");
    EXPECT_EQ(window<MarloxWinLevelWindow>()->CloseParameter(), "next");
}

} // namespace
} // namespace Marlox::UI
