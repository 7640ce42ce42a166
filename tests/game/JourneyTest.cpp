/*
 * Plays sixty levels in a row through taps and checks the game's purse against a separate count
 * kept in coins. Each round compares the level text and the purse in the menu, solves the level,
 * takes the reward, passes the gift page and at times shops or restarts. The helpers that earn or
 * spend change coins as well, so the next round's comparison catches an amount that was lost,
 * counted twice or not saved.
 */
#include "app/Application.h"
#include "game/flow/MarloxCoreGameManager.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "game/flow/money/MarloxMoneyConfig.h"
#include "game/flow/money/MarloxMoneyController.h"
#include "game/skins/gifts/MarloxGiftProgressionController.h"
#include "game/windows/MarloxMainMenuWindow.h"
#include "tools/playtest/BoardPlay.h"
#include "tools/playtest/Targets.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Marlox {
namespace {

using namespace Playtest;

/// A player who acts through touches alone and keeps an own account of the coins.
class Journey : public testing::Test {
protected:
    void SetUp() override { Launch(); }

    // Each start gets a new seed but the same data folder, so progress has to come back from what
    // the last run saved.
    void Launch() {
        // Tall enough to show the whole shop without scrolling.
        driver.emplace(Options{.data = data.path(), .size = {540, 1400}, .seed = ++launches},
                       Application::Module(), errors, errors);
        driver->WaitFor("the loading screen to go", [] { return !FindActive("Loader"); });
    }
    void Quit() {
        driver->Quit();
        EXPECT_FALSE(driver->faulted()) << errors.str();
        driver.reset();
    }

    Ref<GameObject> Await(const std::string& target) {
        driver->WaitFor(target, [&] { return static_cast<bool>(FindActive(target)); });
        return FindActive(target);
    }
    void Tap(const std::string& target) { driver->Tap(ScreenPointOf(Await(target))); }

    // The reward is read before the tap that takes it. Level 0 must give 50 within 1; later the
    // slack is 5 percent of the growth plus 1. Levels 0, 4, 8 and so on take it undoubled.
    void TakeReward(int level) {
        const int reward = MarloxCoreGameManager::instance()->WinMoney();
        const int growth = MarloxMoneyConfig::instance()->levelWinMoneyCoef * level;
        EXPECT_NEAR(reward, 50 + growth, growth * 0.05 + 1);
        const bool doubles = level % 4 != 0;
        Tap(doubles ? "DoubleButton" : "NoThanksButton");
        coins += doubles ? 2 * reward : reward;
    }

    /// Boosts on some levels, and claims every gift but the first that it is offered.
    void FillGiftBar(int level) {
        const std::string next = "MarloxGiftSkinProgression._nextButton";
        Await(next);
        if (level % 3 == 0 && FindActive("BoostButton")) {
            Tap("BoostButton");
            driver->Wait(2.5);
        }
        // exchange runs only while a claim is offered: the first offer yields false and is passed
        // by, the later ones are claimed.
        Tap(FindActive("ClaimButton") && std::exchange(claims, true) ? "ClaimButton" : next);
    }

    void BuyWhatIsAffordable() {
        Tap("ShopButton");
        Tap("GetCoinsButton");
        coins += 500;
        driver->Wait(2.5);
        for (const auto skin : root()->templateSkins->viewConfigs()) {
            // Decided before the tap, which may spend the money. Skins that are too dear, already
            // bought or for ads are tapped too and must cost nothing.
            const bool buys = !skin->isForAd && !bought.contains(skin->name()) && skin->price <= coins;
            Tap(skin->name());
            if (buys) {
                coins -= skin->price;
                bought.insert(skin->name());
            }
        }
        Tap("MarloxSkinsWindow._closeButton");
    }

    static Ref<MarloxRoot> root() { return MarloxRoot::instance(); }

    TemporaryFolder data;
    std::ostringstream errors;
    std::optional<Driver> driver;
    std::uint64_t launches = 0;
    int coins = 0;
    std::set<std::string> bought;
    bool claims = false;
};

TEST_F(Journey, SixtyLevelsPastTheLastPictureAndTheLastGift) {
    for (int level = 0; level < 60; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Await("MarloxMainMenuWindow")->GetComponent<UI::MarloxMainMenuWindow>()->levelText->text(),
                  "Level " + std::to_string(level + 1));
        ASSERT_EQ(root()->money->amount(), coins);
        // Asked before the level is won, since this win may use up the last gift and its page
        // still has to be passed.
        const bool giftsLeft = root()->giftProgression->ProgressionExists();
        Solve(*driver);
        TakeReward(level);
        if (giftsLeft)
            FillGiftBar(level);
        Await("MarloxMainMenuWindow");
        if (level % 13 == 8)
            BuyWhatIsAffordable();
        // Level 34 also visits the shop (2 * 13 + 8), so what was bought there is read back right
        // after a restart.
        if (level % 7 == 6) {
            Quit();
            Launch();
        }
    }
    EXPECT_EQ(root()->money->amount(), coins);
    EXPECT_LT(root()->levels->locationsCount(), 60);
    EXPECT_FALSE(root()->giftProgression->ProgressionExists());
    EXPECT_EQ(std::ssize(root()->templateSkins->GetSkinEntitiesWith<SkinOwned>()),
              root()->templateSkins->SkinsCount());
    Quit();
}

} // namespace
} // namespace Marlox
