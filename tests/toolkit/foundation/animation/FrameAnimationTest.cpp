/*
 * Tests frame-by-frame animation: choosing a picture from progress or elapsed time, showing an
 * icon through its appearing, looping and disappearing phases, and fitting loops into a duration.
 * Times are given as a start moment counted back in animation frames, from which the code derives
 * the current picture. The last test poses an Animator at a given progress and lists its clips by
 * name.
 */
#include "engine/core/Time.h"
#include "tests/toolkit/foundation/FoundationTest.h"
#include "toolkit/foundation/animation/AnimUtils.h"
#include "toolkit/foundation/animation/Sprites.h"

namespace OrvantaTools {
namespace {

using namespace Sprites;

class FrameAnimation : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        image = GameObject::CreateRect("Image")->AddComponent<Image>();
        for (int i = 0; i < 4; ++i)
            pictures.push_back(Resources::Create<Sprite>(std::to_string(i)));
    }

    // Gives the start time of an animation that has run for that many frames; a negative number
    // puts the start in the future.
    static double FramesAgo(double frames) { return Time::time() - frames / FPS; }

    Ref<Image> image;
    Pictures pictures;
};

TEST_F(FrameAnimation, ProgressPicksTheNearestFrameHalvesToEven) {
    // Progress spans the gaps between frames: half of 3 is 1.5 and rounds to 2, while half of 1 is
    // 0.5 and rounds to 0. Between 10 and 13 the middle is 11.5, which gives 12.
    EXPECT_EQ(AnimInd(0.5f, 4), 2);
    EXPECT_EQ(AnimInd(0.5f, 2), 0);
    EXPECT_EQ(AnimInd(0.f, 4, true), 3);
    EXPECT_EQ(AnimInd(0.5f, 10, 13), 12);
}

TEST_F(FrameAnimation, ALoopFollowsTheTimeAndNeverLeavesItsList) {
    // Six frames over four pictures wrap round to index 2.
    ShowAnimProcess(image, pictures, FramesAgo(6));
    EXPECT_EQ(image->sprite(), pictures[2]);
    EXPECT_THROW(ShowAnimProcess(image, pictures, FramesAgo(-1)), OutOfRangeError);
    EXPECT_THROW(ShowAnimProcess(image, {}, 0), OutOfRangeError);

    ImgAndShadow target{.picRenderer = Spawn<SpriteRenderer>(), .shadowRenderer = Spawn<SpriteRenderer>()};
    const ShadowedPictures pairs{{pictures[0], pictures[1]}, {pictures[2], pictures[3]}};
    // Two frames at half speed make one step, so the second pair is shown and its shadow is
    // picture 3. The empty list in the next call leaves that picture in place.
    ShowAnimProcess(target, pairs, FramesAgo(2), 0.5f);
    ShowAnimProcess(target.shadowRenderer, {}, 0);
    EXPECT_EQ(target.shadowRenderer->sprite, pictures[3]);
    target.pic = image;
    EXPECT_THROW(target.Show(pairs[0]), NullReferenceError);
}

TEST_F(FrameAnimation, AnIconAppearsWaitsLoopsAndDisappears) {
    // Five frames appear, then index 5 is held for 30 frames and the ten loop frames start at 35:
    // frame 40 gives 5 + 5 = 10, and 46 is back in the wait. Disappearing starts at index 15, so
    // frame 2 gives 17, and after its four frames the result is -1, meaning nothing to show. The
    // added half frame keeps clear of rounding at the borders.
    const std::tuple<bool, int, int> cases[] = {{true, -2, -1}, {true, 3, 3},   {true, 25, 5}, {true, 40, 10},
                                                {true, 46, 5},  {false, 2, 17}, {false, 4, -1}};
    for (const auto& [shown, frames, ind] : cases)
        EXPECT_EQ(GetAnimatedIcoSpriteInd(shown, FramesAgo(frames + 0.5), 5, 10, 1, 4), ind) << frames;
    ShowAnimatedIco(image, pictures, false, FramesAgo(1.5), 1, 1, 0, 2);
    EXPECT_EQ(image->sprite(), pictures[3]);
}

TEST_F(FrameAnimation, AnIconOverThreeListsKeepsItsOwnTime) {
    bool wasShown = false;
    double changeTime = 0;
    std::string seen;
    for (const bool shown : {true, true, true, true, false, false}) {
        // The call itself updates wasShown and changeTime, so the same variables must be passed
        // every time. Hiding restarts the count, which is why picture 3 follows at once.
        ShowAnimatedIco(image, image->gameObject(), shown, wasShown, changeTime, 0, {pictures[0]},
                        {pictures[1], pictures[2]}, {pictures[3]});
        seen += image->isActiveAndEnabled() ? image->sprite()->name() : "-";
        Time::Advance(1.1 / FPS);
    }
    EXPECT_EQ(seen, "01213-");
}

TEST_F(FrameAnimation, LoopsAreFittedToADuration) {
    // Two seconds at 30 frames hold 60. After the 10 that play once, 50 leave room for 6 loops of
    // 8, and 58 frames in two seconds need a rate of 29.
    const auto [fps, loops] = AnimUtils::FitDurationFPS(2, 10, 8);
    EXPECT_EQ(std::pair(fps, loops), std::pair(29.f, 6));
    // Here 1.5 seconds remain for loops of 0.4, and 3.75 rounds to 4. The total of 2.1 seconds
    // must run 1.05 times as fast to fit into 2.
    EXPECT_FLOAT_EQ(AnimUtils::FitDuration(2, 0.5f, 0.4f).rate, 1.05f);
    // At least one loop remains even when the fixed part alone is longer than the duration.
    EXPECT_EQ(AnimUtils::FitDuration(1, 5, 1).loops, 1);
}

TEST_F(FrameAnimation, AnAnimatorCanBePosedAndAskedForItsClips) {
    WriteContent("animations/clips/Grow.json",
                 R"({"tracks": [{"member": "scale", "keys": [{"value": [0]}, {"time": 1, "value": [4]}]}]})");
    WriteContent("animations/One.json",
                 R"({"states": [{"name": "Idle"}, {"name": "Open", "clip": "Grow"}]})");
    const auto animator = Spawn<Animator>();
    animator->controller = Resources::Load<AnimatorController>("One");
    for (const float progress : {1.f, 0.25f}) {
        Utils::UpdateShownAnimation("Open", progress, animator);
        EXPECT_EQ(animator->transform()->localScale().x, progress * 4);
        EXPECT_EQ(AnimUtils::IsPlaying(animator), progress < 1);
    }
    EXPECT_THAT(Utils::GetClipsDict(animator), testing::ElementsAre(testing::Key("Grow")));
    // Two states now share one clip, and its name cannot be entered in the dictionary twice.
    animator->controller->states[0].clip = animator->controller->states[1].clip;
    EXPECT_THROW(Utils::GetClipsDict(animator), ArgumentError);
}

} // namespace

} // namespace OrvantaTools
