/*
 * Runs tweens on one Transform through simulated time and compares what they leave there with
 * values worked out by hand. The fixture creates a new target for each test. A test starts its
 * tweens, lets time go by with Pass or Frames, and then reads the target, the callbacks' traces or
 * the count of live tweens.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class Tweening : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = GameObject::Create("Target")->transform();
    }
    float depth() const { return target->localPosition().z; }

    Ref<Transform> target;
};

TEST_F(Tweening, EasesAndLoops) {
    // Each tween covers 8 units in 1 s, twice. The unset ease gives 1 - 0.5² = 0.75 of the way at
    // half time, so 6. InCubic at 1.5 s is halfway through its second loop: 0.5³ * 8 = 1. Yoyo at
    // 1.25 s is a quarter of the way back.
    const struct {
        Ease ease;
        LoopType loop;
        float seconds, depth;
    } cases[] = {
        {Ease::Unset, LoopType::Restart, 0.5f, 6},    {Ease::InCubic, LoopType::Restart, 1.5f, 1},
        {Ease::Linear, LoopType::Yoyo, 1.25f, 6},     {Ease::Linear, LoopType::Yoyo, 3, 0},
        {Ease::Linear, LoopType::Incremental, 3, 16},
    };
    for (const auto& [ease, loop, seconds, expected] : cases) {
        target->setLocalPosition({});
        Tweens::LocalMoveZ(target, 8, 1).SetEase(ease).SetLoops(2, loop);
        Pass(seconds);
        EXPECT_NEAR(depth(), expected, 1e-3) << seconds;
        // A tween that still has time to run would move the target during the next case.
        Tweens::KillAll(target);
    }
}

TEST_F(Tweening, SequenceStartsEachTweenWhereTheLastEndedAndRewindsEachLoop) {
    int calls = 0;
    // One loop lasts 3 s: a wait until 1, the move to 4 until 2 with the scale beside it, the
    // callback, the move to 6 until 3. At 2.5 s the depth is 4 + 2 * 0.5 = 5, and at 3.5 s the
    // second loop is in its wait.
    const Tween sequence = Tweens::NewSequence(target)
                               .AppendInterval(1)
                               .Append(Tweens::LocalMoveZ(target, 4, 1))
                               .Join(Tweens::Scale(target, 3, 0.5f))
                               .AppendCallback([&] { ++calls; })
                               .Append(Tweens::LocalMoveZ(target, 6, 1).SetEase(Ease::Linear))
                               .SetLoops(Tween::endless);
    Pass(2.5);
    EXPECT_NEAR(depth(), 5, 1e-3);
    EXPECT_EQ(target->localScale().x, 3);
    Pass(1);
    EXPECT_EQ(std::tuple(depth(), target->localScale().x, calls), std::tuple(0.f, 1.f, 1));
    Pass(2);
    EXPECT_EQ(calls, 2);
    sequence.Kill();
    Frames();
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, RotationWaitsForItsDelayAndMayPassAFullTurn) {
    Tweens::LocalRotateBy(target, {0, 0, 720}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Pass(0.4);
    EXPECT_EQ(target->localEulerAngles().z, 0);
    Pass(0.7);
    // At 1.1 s the turn has run 0.6 s past its delay: 0.6 * 720 = 432 degrees, which reads as 72.
    EXPECT_NEAR(target->localEulerAngles().z, 72, 0.1);
}

TEST_F(Tweening, PauseHoldsTweensButNotDelayedCalls) {
    Time::setTimeScale(0);
    bool called = false;
    Tweens::LocalMoveZ(target, 1, 0.1f);
    Tweens::DelayedCall(target, 0.5f, [&] { called = true; });
    // Half a second takes 30 frames, so the call is due in the frame after these.
    Frames(29);
    EXPECT_FALSE(called);
    Frames();
    EXPECT_TRUE(called);
    EXPECT_EQ(depth(), 0);
}

TEST_F(Tweening, EndsWithoutCompletingWhenKilledOrOrphaned) {
    Tween suicidal;
    suicidal = Tweens::Progress({}, 0, [&](float) { suicidal.Kill(); }).OnComplete([] { ADD_FAILURE(); });
    Tweens::Progress({}, 1, [](float) { throw FormatError("once"); }).OnComplete([] { ADD_FAILURE(); });
    Tweens::Scale(target, 2, 0.1f).OnComplete([&] { DestroyImmediate(target->gameObject()); });
    const Tween orphan = Tweens::LocalMoveZ(target, 1, 0.1f).OnComplete([] { ADD_FAILURE(); });
    Pass(2);
    // A single fault in 2 s shows that a throwing callback ends its tween instead of failing again
    // each frame.
    EXPECT_EQ(TakeFaults().size(), 1);
    EXPECT_EQ(Tweens::Count(), 0);

    const Tween heir = Tweens::DelayedCall({}, 1, {});
    orphan.Kill();
    suicidal.Kill();
    EXPECT_TRUE(heir.active()) << "a stale handle must not reach the tween that took its slot";
}

} // namespace
} // namespace Engine
