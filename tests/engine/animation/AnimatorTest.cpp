/*
 * Drives an animator through a small state machine written as JSON content, and checks states,
 * sampled values and refused files. The fixture writes two clips and a controller before it loads
 * the object that uses them, and the tests then steer it by triggers, integers and direct plays.
 * Frames last 1/60 s, from which the expected values follow.
 */
#include "engine/animation/Animator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class Animation : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The last track names a child that does not exist, so all tests also show that such a
        // track does no harm.
        WriteContent("animations/clips/Grow.json", R"({"length": 0.5, "tracks": [
            {"path": "Icon", "member": "scale", "keys": [{"time": 0, "value": [0]}, {"time": 0.5, "value": [2]}]},
            {"component": "AudioSource", "member": "volume",
             "keys": [{"time": 0, "value": [0]}, {"time": 0.5, "value": [1], "ease": "InQuad"}]},
            {"path": "Missing", "member": "position", "keys": [{"value": [1, 2, 3]}]}]})");
        WriteContent("animations/clips/Sway.json", R"({"loop": true, "tracks": [
            {"member": "position", "keys": [{"time": 0, "value": [0, 1, 0]}, {"time": 1, "value": [4, 1, 0]}]}]})");
        // The first state is the starting one. A transition without "from" applies in any state,
        // and one without a condition waits for the end of the clip.
        WriteContent("animations/Badge.json", R"({
            "states": [{"name": "Hidden"}, {"name": "Appear", "clip": "Grow"}, {"name": "Idle", "clip": "Sway"}],
            "transitions": [{"to": "Appear", "trigger": "activate"}, {"from": "Appear", "to": "Idle"},
                            {"to": "Hidden", "integer": "mode", "equals": 2}]})");
        LoadObjects(
            R"({"components": {"Animator": {"controller": "Badge"}, "AudioSource": {}}, "children": [{"name": "Icon"}]})");
        animator = Scenes::Find<Animator>();
    }

    // Reads z, so a key with a single number must have scaled more than the x axis.
    float iconScale() const { return animator->transform()->Find("Icon")->localScale().z; }

    Ref<Animator> animator;
};

TEST_F(Animation, ATriggerStartsAClipAndItsEndLeadsOnToALoop) {
    Frames(3);
    EXPECT_EQ(animator->stateName(), "Hidden");
    animator->SetTrigger("activate");
    // A step of zero takes the transition and applies the first key without letting time pass.
    animator->Update(0);
    EXPECT_EQ(iconScale(), 0);
    // 15 frames are 0.25 s, half of the clip: the scale is halfway to 2, and the eased volume is
    // 0.5 squared, 0.25.
    Frames(15);
    EXPECT_NEAR(iconScale(), 1, 1e-3);
    EXPECT_NEAR(animator->GetComponent<AudioSource>()->volume(), 0.25, 1e-3);

    ASSERT_TRUE(PassUntil([&] { return animator->stateName() == "Idle"; }, 0.3));
    // The new clip has no track for the icon, which therefore keeps the last value of the old one.
    EXPECT_EQ(iconScale(), 2);
    Frames(74);
    // A quarter of the way to 4 means 1.25 s into the one-second loop, so it has wrapped round
    // once.
    EXPECT_NEAR(animator->transform()->localPosition().x, 1, 1e-3);
}

TEST_F(Animation, FollowsTheTimeScaleUnlessItIsInRealTime) {
    animator->Play("Idle");
    Time::setTimeScale(0);
    Frames(6);
    EXPECT_EQ(animator->normalizedTime(), 0);
    animator->realTime = true;
    Frames(6);
    // Six frames are 0.1 s, a tenth of the one-second clip, although scaled time stands still.
    EXPECT_NEAR(animator->normalizedTime(), 0.1, 1e-3);
}

TEST_F(Animation, AnIntegerOrDeactivationLeavesTheState) {
    animator->Play("Idle");
    animator->SetTrigger("activate");
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    Frames();
    // Deactivation must drop the pending trigger as well, or this frame would have entered Appear.
    EXPECT_EQ(animator->stateName(), "Hidden");

    animator->Play("Idle");
    animator->SetInteger("mode", 2);
    Frames(6);
    EXPECT_EQ(animator->stateName(), "Hidden");
    // The integer still equals 2, yet the state is not entered anew on each frame, which would
    // hold its time at 0. Having no clip, the state is measured against one second.
    EXPECT_NEAR(animator->normalizedTime(), 0.1, 1e-3);
    EXPECT_THROW(animator->Play("Dance"), KeyNotFoundError);
}

TEST_F(Animation, FaultyContentIsRefused) {
    // In turn: a length of zero, a track without keys, an unknown member, a key without numbers,
    // and a member that exists but cannot be animated.
    for (const char* clip :
         {R"({"length": 0})", R"({"tracks": [{"member": "scale"}]})",
          R"({"tracks": [{"member": "size", "keys": [{"value": [1]}]}]})",
          R"({"tracks": [{"member": "scale", "keys": [{"value": []}]}]})",
          R"({"tracks": [{"component": "Animator", "member": "realTime", "keys": [{"value": [1]}]}]})"}) {
        WriteContent("animations/clips/Bad.json", clip);
        EXPECT_THROW(Resources::Load<AnimationClip>("Bad"), ContentError) << clip;
    }
    WriteContent("animations/Bad.json", R"({"transitions": [{"to": "Nowhere"}]})");
    EXPECT_THROW(Resources::Load<AnimatorController>("Bad"), ContentError);
}

} // namespace

} // namespace Engine
