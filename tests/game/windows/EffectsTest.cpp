/*
 * Checks that a coin burst pays out its reward in full, whatever interrupts it, and that effect
 * pools reuse idle objects. The burst tests call Explode, let time pass and compare the purse.
 * Their fixture notes the coins held at each Finished signal, so payment can be checked against
 * the end of the effect.
 */
#include "game/windows/effects/EffectsManager.h"
#include "game/windows/effects/OVXMoneySoakEffect.h"
#include "tests/game/GameTest.h"

namespace Marlox {
namespace {

class CoinBurst : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        effect = OVXMoneySoakEffect::instance();
        effect->Finished.Subscribe([this] { coinsAtFinish.push_back(coins()); });
    }

    Ref<OVXMoneySoakEffect> effect;
    std::vector<int> coinsAtFinish;
};

TEST_F(CoinBurst, EachCoinPaysItsShareUntilTheRewardIsPaid) {
    // Fifteen coins share the reward, each paying the quotient rounded up while enough is left. 50
    // / 15 gives 4, so twelve pay 48, the next pays 2 and the last two pay 0.
    const std::pair<int, std::vector<int>> cases[] = {
        {50, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 0, 0}},
        {7, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, std::vector(15, 0)},
    };
    std::vector<int> paid;
    int before = 0;
    root()->money->AmountChanged.Subscribe(
        [&](int amount) { paid.push_back(amount - std::exchange(before, amount)); });
    for (const auto& [reward, shares] : cases) {
        paid.clear();
        effect->Explode(reward);
        Pass(2.5);
        EXPECT_EQ(paid, shares);
    }
    EXPECT_EQ(coinsAtFinish, (std::vector{50, 57, 57}));
    EXPECT_FALSE(Visible(effect));
}

TEST_F(CoinBurst, ASecondBurstAtAnyMomentLosesNothingAndStillFinishes) {
    for (int frames = 0; frames < 110; frames += 7) {
        const int before = coins();
        coinsAtFinish.clear();
        effect->Explode(500);
        Frames(frames);
        effect->Explode(33);
        ASSERT_TRUE(PassUntil([&] { return !Visible(effect); }, 3)) << frames;
        ASSERT_FALSE(coinsAtFinish.empty());
        // Overlapping bursts may finish more than once, so only the last signal has to see both
        // rewards: 500 + 33 = 533.
        EXPECT_EQ(coinsAtFinish.back(), before + 533) << frames;
    }
}

TEST_F(CoinBurst, LeavingTheAppDuringTheFlightLosesNothing) {
    effect->Explode(500);
    Pass(1.7);
    Relaunch();
    EXPECT_EQ(coins(), 500);

    OVXMoneySoakEffect::instance()->Explode(70);
    platform.input().GoToBackground();
    Frames();
    platform.input().ComeToForeground();
    Pass(3);
    EXPECT_EQ(coins(), 570);
    Launch(); // Without a save at the end, as when the app is killed.
    EXPECT_EQ(coins(), 570);
}

TEST_F(CoinBurst, ARewardBeyondSinglePrecisionIsPaidExactly) {
    // Near two billion, neighbouring floats lie 128 apart, so single precision would turn this
    // amount into 2,000,000,000.
    effect->Explode(2'000'000'063);
    Pass(2.5);
    EXPECT_EQ(root()->money->amount(), 2'000'000'063);
}

using EffectPools = EngineTest;

TEST_F(EffectPools, AnIdleEffectIsUsedAgainBeforeANewOneIsMade) {
    // Runs the same steps on both pool types; `objectOf` hides how each effect reaches its object.
    // A played effect counts as busy until its object is deactivated.
    const auto check = [this](auto pool, auto objectOf) {
        const auto first = pool.PlayEffect({1, 0, 0});
        EXPECT_NE(pool.PlayEffect({2, 0, 0}), first);
        objectOf(first)->SetActive(false);
        EXPECT_EQ(pool.PlayEffect({3, 0, 0}), first);
        EXPECT_TRUE(objectOf(first)->activeSelf());
        EXPECT_EQ(objectOf(first)->transform()->position().x, 3);
        pool.Clear();
        Frames();
        EXPECT_FALSE(first);
    };
    const auto source = Resources::CreateTemplate("Effect");
    source->AddComponent<BaseHCEffect>();
    check(BaseHCEffectsList{.effectTemplate = source}, [](auto effect) { return effect->SceneObject(); });
    check(EffectsList{.effectTemplate = source->AddComponent<ParticleSystem>()},
          [](auto effect) { return effect->gameObject(); });
}

} // namespace
} // namespace Marlox
