/*
 * Checks the course of the game outside the board: loading, menu, wins and losses, money,
 * analytics, the reminder, the rating request and a world reset. The tests act through key
 * presses, controllers and simulated time, then compare what the windows show with what the
 * controllers hold. Several relaunch the game, or write a component directly, to see what a
 * restart makes of the saved state. Level indices count from 0, while the labels count from 1.
 */
#include "app/Application.h"
#include "engine/core/Time.h"
#include "game/flow/MarloxCoreGameView.h"
#include "game/flow/MarloxRateAppController.h"
#include "game/flow/levels/MarloxLevelsView.h"
#include "game/flow/loading/Loader.h"
#include "game/flow/money/MarloxMoneyConfig.h"
#include "game/flow/money/MarloxMoneyView.h"
#include "game/windows/MarloxMainMenuWindow.h"
#include "game/windows/win/MarloxWinLevelWindow.h"
#include "tests/game/GameTest.h"
#include "toolkit/ECSGame/ECSUtils.h"

#include <climits>

namespace Marlox::UI {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Flow : public GameTest {
protected:
    static std::string menuLabel() { return window<MarloxMainMenuWindow>()->levelText->text(); }
    static std::string counterText() { return Scenes::Find<MarloxMoneyView>()->money->text(); }
};

TEST_F(Flow, TheLoadingScreenCoversTheStartAndItsBarOnlyGrows) {
    Boot();
    host->Start(Application::firstScene);
    const Ref<Loader> loader = Scenes::Find<Loader>();
    // The first target is stored at once, so back() is valid when the polling begins. After that a
    // value is added only when it changes.
    std::vector<float> targets{loader->_progressBar->_targetProgress};
    ASSERT_TRUE(PassUntil(
        [&] {
            if (targets.back() != loader->_progressBar->_targetProgress)
                targets.push_back(loader->_progressBar->_targetProgress);
            return !Visible(loader);
        },
        2));
    // The exact list also proves the order: a step back would show up as an extra element.
    EXPECT_THAT(targets, ElementsAre(0.2f, 0.7f, 0.9f, 1.f));
    EXPECT_GT(loader->_progressBar->_slider->value(), 0.9f);
    EXPECT_TRUE(Visible(window<MarloxMainMenuWindow>()));
    EXPECT_EQ(menuLabel(), "Level 1");
    EXPECT_EQ(counterText(), "0");

    Press(Key::D);
    Pass(0.2);
    EXPECT_FALSE(Visible(loader));
}

TEST_F(Flow, ControllersComeInTheirOrder) {
    std::vector<std::string> names;
    for (const Ref<Controller> controller : root()->controllers())
        names.push_back(controller->type().name);
    // Both the set and the order are fixed, so a new controller needs its place in this list.
    EXPECT_THAT(names, ElementsAre("MarloxLevelsController", "MarloxRateAppController",
                                   "MarloxTemplateSkinController", "MarloxGiftProgressionController",
                                   "DurableProcessSystem", "IdsController", "PlayerController",
                                   "MarloxMoneyController", "MarloxGameTime"));
}

TEST_F(Flow, TheReminderIsADayAway) {
    // This must stop the test on failure, because the next line dereferences begin().
    ASSERT_EQ(platform.notifications().pending.size(), 1);
    const LocalNotification reminder = platform.notifications().pending.begin()->second;
    EXPECT_EQ(reminder.body, "We miss you! :(");
    // Some time has passed since the reminder was set, so the difference is a little under a day;
    // rounding to minutes absorbs it.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(reminder.deliveryTime - platform.clock().localNow()),
              std::chrono::days(1));
}

TEST_F(Flow, ALevelIsReportedToTheAnalyticsService) {
    StartPlay();
    MarloxCoreGameManager::instance()->DoLose();
    Press(Key::D);
    Await<MarloxMainMenuWindow>();
    StartPlay();
    Press(Key::W);
    // The lost level is index 0. The key D then moves on, so the second start reports 1.
    EXPECT_THAT(platform.analytics().events,
                ElementsAre(Pair("MainMenuLoaded", ""), Pair("GameplayStarted", ""),
                            Pair("LevelStarted", "0"), Pair("LevelFailed", "Died"),
                            Pair("MainMenuLoaded", ""), Pair("GameplayStarted", ""),
                            Pair("LevelStarted", "1"), Pair("LevelCompleted", "")));
}

TEST_F(Flow, AWinCountsAtOnceAndSurvivesARestart) {
    StartPlay();
    Press(Key::W);
    EXPECT_EQ(levels()->state(), Level::State::win);
    EXPECT_EQ(Await<MarloxWinLevelWindow>()->_shownTextLabel->text(), "Level 1 Completed!");
    // The restart comes while the win window is still open, so the new index must have been saved
    // at the win itself.
    Relaunch();
    EXPECT_EQ(menuLabel(), "Level 2");
    EXPECT_EQ(MarloxCoreGameView::instance()->_levelNameTxt->text(), "Level 2");
    EXPECT_EQ(levels()->state(), Level::State::inMenu);
}

TEST_F(Flow, AWinFromTheMenuMovesTheIndexButOpensNothing) {
    Press(Key::W);
    Pass(1);
    // The index moves on, but the menu keeps its old label, as no window is opened or refreshed.
    EXPECT_EQ(levels()->currLocationInd(), 1);
    EXPECT_EQ(menuLabel(), "Level 1");
    EXPECT_FALSE(Visible(window<MarloxWinLevelWindow>()));
}

TEST_F(Flow, AnySavedIndexLeadsToALevelThatCanBeWon) {
    // Negative indices show as the first level. For INT_MAX the label is one more than an int can
    // hold, so the addition has to be done in a wider type.
    const std::pair<int, const char*> cases[] = {
        {-1, "Level 1"}, {INT_MIN, "Level 1"}, {INT_MAX, "Level 2147483648"}};
    for (const auto& [saved, label] : cases) {
        SCOPED_TRACE(saved);
        ECSUtils::SetComponentData(levels()->e(), Locations::LocationsData{saved});
        Relaunch();
        EXPECT_EQ(menuLabel(), label);
        EXPECT_TRUE(MarloxLevelsView::instance()->ShownLevelView());
        StartPlay();
        Press(Key::W);
        Await<MarloxWinLevelWindow>();
        // After a win at INT_MAX the index can't grow, and this makes sure that it has not wrapped
        // to a negative number.
        EXPECT_GT(levels()->currLocationInd(), 0);
        EXPECT_GE(MarloxCoreGameManager::instance()->WinMoney(), 50);
    }
}

TEST_F(Flow, TheRewardGrowsWithTheLevelWithinFivePercent) {
    EXPECT_EQ(levels()->levelWinMoney(), 50);
    MarloxMoneyConfig::instance()->levelWinMoneyCoef = 10;
    levels()->DebugChangeLocation(20);
    std::set<int> rewards;
    for (int i = 0; i < 500; ++i)
        rewards.insert(levels()->levelWinMoney());
    // The set is ordered, so its ends are the least and the greatest of 500 draws. They lie evenly
    // about 250, which is 50 + 20 * 10, and within the five percent from 237.5 to 262.5.
    EXPECT_EQ(*rewards.begin(), 240);
    EXPECT_NEAR(*rewards.rbegin(), 260, 1);
}

TEST_F(Flow, CoinsRoundHalfToEvenAndSaturate) {
    std::vector<int> announced;
    root()->money->AmountChanged.Subscribe([&](int amount) { announced.push_back(amount); });
    root()->money->AddMoney(2.5, true);
    root()->money->AddMoney(1, true);
    root()->money->DebugMultiply(1e10);
    EXPECT_EQ(counterText(), "35B");
    root()->money->PayMoney(7e10, "");
    // The totals are announced, not the changes: 2.5 rounds to 2 and 3.5 to 4. Then 3.5e10 is cut
    // to INT_MAX, and paying 7e10 leaves -3.5e10, cut to INT_MIN.
    EXPECT_THAT(announced, ElementsAre(2, 4, INT_MAX, INT_MIN));
}

TEST_F(Flow, AWorldResetLiftsThePauseAndStartsOver) {
    // Moves off the first level, so that "Level 1" below can only come from the reset.
    Press(Key::D);
    root()->money->AddMoney(70, true);
    root()->Pause();
    root()->ResetWorld();
    Frames(2);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(menuLabel(), "Level 1");
    EXPECT_EQ(counterText(), "0");
}

TEST_F(Flow, ARatingIsDueAfterAWinAndFiveMinutesAndThenOnceADay) {
    const Ref<MarloxRateAppController> rating = root()->GetController<MarloxRateAppController>();
    rating->SetDebugTime(300);
    // Time alone is not enough: 300 seconds have passed, but no level is won yet.
    EXPECT_FALSE(rating->IsRateUsToShowPelion());
    StartPlay();
    Press(Key::W);
    rating->SetDebugTime(299);
    EXPECT_FALSE(rating->IsRateUsToShowPelion());
    rating->SetDebugTime(300);
    for (int showing = 0; showing < 3; ++showing) {
        EXPECT_TRUE(rating->IsRateUsToShowPelion()) << showing;
        rating->IncrementShown();
        EXPECT_FALSE(rating->IsRateUsToShowPelion()) << showing;
        // One second more than the 86400 of a day, so the wait since the last showing is over.
        platform.clock().Sleep(86401);
        Frames(2);
    }
    // After three showings the request stays away, even though another day has passed.
    EXPECT_FALSE(rating->IsRateUsToShowPelion());
}

} // namespace
} // namespace Marlox::UI
