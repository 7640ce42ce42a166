/*
 * Plays the small game end to end: menu, win, loss, payment, restarts and time away. Tests tap
 * buttons or call controllers, let simulated time pass, and then compare captions, balances and
 * recorded gaps. Several quit in the middle of something and relaunch, so what they check
 * afterwards has gone through a save and a load.
 */
#include "tests/toolkit/ECSGame/SmallGame.h"

#include "engine/scene/Resources.h"
#include "toolkit/ECSGame/DataMigration/NewVersionWindow.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/ECSGame/money/MoneySoakEffect.h"
#include "toolkit/ECSGame/money/PlayerMoneyView.h"
#include "toolkit/ECSGame/time/DurableProcess.h"
#include "toolkit/ECSGame/time/GameTime.h"

namespace Small {
namespace {

using namespace Player::Money;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

bool Shows(const char* name) {
    return static_cast<bool>(Scenes::FindObject(name));
}

const std::string& Caption() {
    return LevelBasedView::instance()->levelText->text();
}

TEST_F(SmallGame, MenuPlayWinSoakedRewardNextLevelAndRestart) {
    EXPECT_EQ(Caption(), "LEVEL 1");
    TapOn("Play");
    Frames();
    EXPECT_TRUE(levels()->isPlaying() && Shows("InPlay") && Shows("Meadow"));

    levels()->outcome = {.win = true};
    ASSERT_TRUE(PassUntil([] { return Shows("Next"); }));
    const Ref<WinLevelWindow> window = Scenes::Find<WinLevelWindow>();
    EXPECT_EQ(window->shownTextLabel->text(), "LEVEL 1\nCOMPLETED!");
    // winStarsCount() is 2, so the stars at 0 and 1 are lit and the one at 2 is not.
    EXPECT_TRUE(window->stars[1]->starParent->activeSelf() && !window->stars[2]->starParent->activeSelf());

    Frames();
    TapOn("Next");
    // Called directly, as a second press after the tap; the final balance of 100 rather than 200
    // shows that it is ignored.
    window->NextPressed();
    Pass(2.2);
    EXPECT_EQ(wallet()->amount(), 0) << "nothing is paid before the first coin lands";
    Pass(0.8);
    EXPECT_TRUE(wallet()->amount() > 0 && wallet()->amount() < 100);
    ASSERT_TRUE(PassUntil([] { return Shows("Play"); }));
    Pass(5);
    EXPECT_EQ(wallet()->amount(), 100) << "a second press pays nothing more";
    EXPECT_EQ(PlayerMoneyView::instance()->money->text(), "100");

    Relaunch();
    EXPECT_EQ(std::tuple(Caption(), wallet()->amount(), levels()->levelsPlayed()),
              std::tuple("THE CAVE", 100, 1));
    EXPECT_TRUE(Shows("Cave") && !Shows("Meadow"));
}

TEST_F(SmallGame, LossOutweighsAWinAndLeadsBackToTheSameLevel) {
    // A win declared in the menu changes nothing: the state stays inMenu, and the one level
    // counted at the end is the lost one.
    levels()->DoWin();
    EXPECT_EQ(levels()->state(), Level::State::inMenu);
    TapOn("Play");
    levels()->outcome = {.win = true, .lose = true};
    ASSERT_TRUE(PassUntil([] { return Shows("Restart"); }));
    EXPECT_FALSE(Shows("Continue")) << "there are no advertisements";
    Frames();
    TapOn("Restart");
    EXPECT_EQ(std::tuple(Caption(), levels()->state(), levels()->levelsPlayed()),
              std::tuple("LEVEL 1", Level::State::inMenu, 1));
}

TEST_F(SmallGame, WhatsNewWindowOpensFromItsTemplateAndCloses) {
    using DataMigration::NewVersionWindow;
    const auto window = UI::Window::Show(Resources::Load<NewVersionWindow>("toolkit/NewVersionWindow"));
    window->whatsNew->setText("Ten new levels, and a skin for those who finish them all.");
    Pass(1);
    TapOn("Ok");
    EXPECT_FALSE(window->shown());
}

TEST_F(SmallGame, LevelsBeyondTheTemplatesFollowTheSaltedHash) {
    EXPECT_EQ(levels()->GetTemplateInd(1), 1);
    std::string picks;
    for (int index = 2; index < 18; ++index)
        picks += std::to_string(levels()->GetTemplateInd(index));
    // One digit for each index from 2 to 17. They pin the hash and its salt: a change to either
    // that alters a pick would give existing players other levels.
    EXPECT_EQ(picks, "1010101101010101");
}

TEST_F(SmallGame, SoakingThatAQuitInterruptsIsPaidInFullAfterTheRestart) {
    wallet()->AddMoneySoaked(10, 1, CurrencyType::Soft);
    // The other currency must stay out of amount(), which ends at 10.
    wallet()->AddMoneySoaked(999, 1, CurrencyType::Hard);
    Pass(3);
    // Makes sure that the quit really interrupts: after 3 seconds part of the 10 coins is still
    // owed.
    ASSERT_LT(wallet()->amount(), 10);
    Relaunch();
    Pass(8);
    EXPECT_EQ(wallet()->amount(), 10);
    EXPECT_FALSE(wallet()->shouldSoak());
}

TEST_F(SmallGame, MultipliersRaiseIncomeAndRunOutWhileThePlayerIsAway) {
    wallet()->AddMultiplier(2, 100);
    wallet()->AddMultiplier(3, 5000);
    wallet()->AddMoney(5, true);
    // Both multipliers apply: 5 * 2 * 3 = 30.
    EXPECT_EQ(wallet()->amount(), 30);
    Pass(10.1);
    EXPECT_EQ(wallet()->income(), 60) << "30 coins in the history's half minute";

    Relaunch(3600);
    // After 3600 seconds away the multiplier of 100 seconds has run out, while the one of 5000
    // still has time left.
    EXPECT_EQ(wallet()->incomeMultiplier(), 3);
    double before = 0;
    wallet()->onMoneySpent.Subscribe([&](double, double balance, const std::string&) { before = balance; });
    wallet()->PayMoney(36, "debt");
    // The event hands over the balance from before the payment, 30. Paying 36 is allowed to leave
    // a debt: 30 - 36 = -6.
    EXPECT_EQ(std::pair(before, wallet()->amount()), std::pair(30.0, -6.0));
    wallet()->DebugMultiply(10);
    // A debt is not multiplied to -60; the result is 1.
    EXPECT_EQ(wallet()->amount(), 1);
}

TEST_F(SmallGame, GapsAreReportedByTheirKind) {
    platform.clock().Advance(0.9);
    Frames();
    platform.clock().Advance(10);
    Frames();
    // The jump of 0.9 seconds leaves no entry, the one of 10 seconds does. The first launch is
    // reported with 0 seconds.
    EXPECT_THAT(calendar()->gaps, ElementsAre(Pair(0, OfflineType::FirstLaunch),
                                              Pair(FloatNear(9.68f, 0.01f), OfflineType::AppOutOfFocus)));
    Relaunch(0.5);
    EXPECT_THAT(calendar()->gaps, ElementsAre(Pair(FloatNear(0.5f, 0.01f), OfflineType::AppClosed)));
}

TEST_F(SmallGame, NoSavedTimestampOverflows) {
    using Limits = std::numeric_limits<std::int64_t>;
    for (const std::int64_t timestamp : {Limits::min(), Limits::max(), std::int64_t{-2}}) {
        // Stored before the quit, so the relaunch has to subtract this extreme value from the
        // present time.
        ECSUtils::Set(calendar()->e(), GameTimeData{timestamp});
        Relaunch();
        const float gap = calendar()->gaps.at(0).first;
        // A timestamp in the far future gives a negative gap, one in the past does not. A wrapped
        // 64-bit subtraction would turn the sign round.
        EXPECT_TRUE(std::isfinite(gap) && (gap < 0) == (timestamp > 0)) << timestamp;
    }
}

TEST_F(SmallGame, ProcessesFollowGameTimeAtTheirSpeedAndStopWhenFinished) {
    ECSUtils::CreateEntity(DurableProcess{.duration = 1, ._speedMinus1 = 1});
    ECSUtils::CreateEntity(DurableProcess{.duration = 1, .paused = true});
    ECSUtils::CreateEntity(DurableProcess::Create(10));
    Pass(1);
    GameTime::PauseSoft(0.1f);
    Pass(3);
    EXPECT_TRUE(GameTime::paused() && !GameTime::IsChangingSoft());
    Relaunch(100);
    const auto elapsed = [](int index) {
        return ECSUtils::Get<DurableProcess>(ECSUtils::GetAllEntitiesWith<DurableProcess>().at(index))
            .elapsed;
    };
    // The first process stops at its duration of 1 and the paused one never starts. The third gets
    // the 1 second before the pause and at most the 0.1 of fading out; the 3 seconds paused and
    // the 100 away add nothing.
    EXPECT_NEAR(elapsed(0), 1, 0.04);
    EXPECT_EQ(elapsed(1), 0);
    EXPECT_NEAR(elapsed(2), 1.1, 0.08);
}

} // namespace
} // namespace Small
