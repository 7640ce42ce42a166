/*
 * Plays tweens for exact stretches of time and compares the target with worked-out values. Each
 * test loads one tween beside a red image, starts it and then passes time in steps. A loop goes to
 * the target value and back within the tween's duration, and the start value returns when the
 * tween stops.
 */
#include "engine/core/Time.h"
#include "tests/toolkit/ui/UITest.h"
#include "toolkit/ui/tweens/TransformTweens.h"
#include "toolkit/ui/tweens/TweenColor.h"
#include "toolkit/ui/tweens/TweenShake.h"

namespace OrvantaTools::UI {
namespace {

class TimeTweens : public UITest {
protected:
    void Load(std::string_view component) {
        LoadUI(fmt::format(R"({{"name": "Target", "components": {{"Image": {{"color": "#ff0000"}}, {}}}}})",
                           component));
        tween = First<TweenInTime>();
        target = tween->transform();
    }

    Ref<TweenInTime> tween;
    Ref<Transform> target;
};

TEST_F(TimeTweens, AScaleSwingsForItsLoopsAndEndsAtRest) {
    Load(R"("TweenScale": {"tgt": ".", "tgtScale": 3})");
    const Task<> playing = tween->Playing(2);
    // A loop lasts one second here, so quarter-second steps from 1 to 3 and back read 2, 3, 2, 1.
    // Calling Play again on a running tween must neither restart it nor add loops, or the wait
    // would not end at 2.05 s.
    for (const float scale : {2, 3, 2, 1, 2, 3, 2}) {
        Pass(0.25);
        EXPECT_NEAR(target->localScale().x, scale, 1e-3f);
        tween->Play(2);
    }
    EXPECT_FALSE(playing.done());
    Pass(0.3);
    EXPECT_TRUE(playing.done());
    EXPECT_EQ(target->localScale(), Vector3(1));
}

TEST_F(TimeTweens, TheClockFollowsTheTimeScaleUnlessRealAndAWaitEndsWithTheTween) {
    Time::setTimeScale(0);
    Load(R"("TweenRotation": {"tgt": ".", "angleEnd": [0, 0, 64], "startsEnabled": true})");
    Pass(1);
    EXPECT_EQ(tween->elapsed, 0);
    tween->realtime = true;
    tween->duration = 2;
    Pass(0.25);
    // Half of the 2 s duration is the way out, so 0.25 s is a quarter of it. Smoothstep gives 3/16
    // - 2/64 = 0.15625, and 64 times that is 10.
    EXPECT_NEAR(target->localEulerAngles().z, 10, 0.01f);

    const Task<> playing = tween->PlayingOnce();
    tween->gameObject()->SetActive(false);
    Pass(3);
    EXPECT_FALSE(playing.done());
    Destroy(tween);
    Frames(2);
    EXPECT_TRUE(playing.done());
}

TEST_F(TimeTweens, AColourReturnsToTheOneAtCreation) {
    Load(R"("TweenColor": {"tgt": ".", "tgtColor": "#0000ff00"})");
    const Ref<Graphic> image = First<Graphic>();
    // Green is set after creation and must be ignored: the tween runs between red and transparent
    // blue.
    image->setColor(Color::green);
    tween->PlayLooped();
    Pass(10.25);
    EXPECT_NEAR(image->color().b, 0.5f, 1e-2f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-2f);
    tween->SetEnabled(false);
    EXPECT_EQ(image->color(), Color::red);
}

TEST_F(TimeTweens, AShakeSwellsThenPulsesAndPlayOnceStopsShort) {
    Load(R"("TweenShake": {"idleTimeFraction": 0.2})");
    tween->PlayOnce();
    Pass(0.1);
    EXPECT_NEAR(target->localScale().x, 1.2f, 1e-3f);
    EXPECT_NEAR(target->localEulerAngles().z, 5 * std::cos(5.f), 1e-2f);
    Pass(0.5);
    EXPECT_NEAR(target->localScale().x, 1.05f, 1e-3f);
    EXPECT_EQ(target->localRotation(), Quaternion());
    Pass(0.25);
    EXPECT_FALSE(tween->enabled);
    EXPECT_EQ(target->localScale(), Vector3(1));
}

TEST_F(TimeTweens, ASpinPassesAQuarterTurnAboutX) {
    Load(R"("TransformRotation": {"tgt": ".", "angleSpeed": [90, 0, 0]})");
    tween->PlayLooped();
    // At 60 frames a second this turns about 178.5 degrees, whose cosine is within 0.001 of -1.
    // The direction is compared because Euler angles are ambiguous past a quarter turn.
    Frames(119);
    EXPECT_NEAR(target->forward().z, -1, 1e-3f);
}

} // namespace

} // namespace OrvantaTools::UI
