/*
 * Runs the visual effects in small scenes built from JSON and checks what is on screen as
 * simulated time passes. Frames and Pass move the clock, and the tests then look up the surviving
 * components, so activation, pooling and destruction are seen as a player would see them. Effects
 * that play over time return a Task, whose state is checked together with the objects it drives.
 */
#include "tests/toolkit/ui/UITest.h"
#include "toolkit/ui/effects/AnimatedEffect.h"
#include "toolkit/ui/effects/FadeText.h"
#include "toolkit/ui/effects/Outlinable.h"
#include "toolkit/ui/effects/VFXPool.h"
#include "toolkit/ui/effects/VFXView.h"

namespace OrvantaTools::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Effects : public UITest {
protected:
    /// An effect of the frames "plus", "minus" and "check", in an image and a sprite renderer.
    Ref<AnimatedEffect> LoadEffect() {
        // The three pictures start with different letters, which is what lets Watch write a
        // sequence down as p, m and c. Pictures and shadows are matched by index, so both lists
        // need the same length.
        LoadUI(R"({"components": {"Image": {}, "SpriteRenderer": {}, "AnimatedEffect": {
            "pic": ".", "shadowSprite": ".", "sprites": ["icons/plus", "icons/minus", "icons/check"],
            "shadows": ["icons/home", "icons/info", "icons/lock"]}}})");
        return First<AnimatedEffect>();
    }

    /// The first letter of the picture in each of that many frames, or until the effect is gone.
    std::string Watch(Ref<AnimatedEffect> effect, int frames) {
        std::string letters;
        // The reference turns false once the effect is destroyed, so a result shorter than the
        // asked number of frames means that the effect ended by itself.
        for (; effect && frames > 0; --frames, Frames())
            letters += effect->pic->sprite()->name().at(std::string_view("icons/").size());
        return letters;
    }
};

TEST_F(Effects, ThePoolGrowsWhenAllAreBusyAndReusesTheLongestIdle) {
    WriteContent("templates/Spark.json", R"({"components": {"VFXView": {"duration": 0.5}}})");
    LoadObjects(R"({"components": {"VFXPool": {"prefab": "@Spark", "initialCount": 2}}})");
    const Ref<VFXPool> pool = First<VFXPool>();
    EXPECT_THAT(Scenes::FindAll<VFXView>(), IsEmpty());
    // The effects start at 0, 0.1 and 0.2 s and last 0.5 s, so both prepared ones are still busy
    // at the third call and the pool has to make another.
    for (const float x : {1, 2, 3}) {
        pool->Show({x, 0, 0});
        Pass(0.1);
    }
    const std::vector<Ref<VFXView>> views = Scenes::FindAll<VFXView>();
    ASSERT_EQ(views.size(), 3u);

    // The clock goes from 0.3 to 0.65 s: the first two effects ended at 0.5 and 0.6 s, and the
    // third runs until 0.7 s.
    Pass(0.35);
    EXPECT_THAT(Scenes::FindAll<VFXView>(), ElementsAre(views[2]));
    Pass(0.1);
    pool->Show({7, 8, 0});
    // All three are idle by now, and the first has been so the longest. Taking it leaves two in
    // the pool.
    EXPECT_THAT(Scenes::FindAll<VFXView>(), ElementsAre(views[0]));
    EXPECT_THAT(views[0]->transform()->position(), IsAt(7, 8));
    EXPECT_EQ(pool->inPool.size(), 2u);
}

TEST_F(Effects, AnEffectMeasuresItselfInEditModeAndEndsAtOnceWithoutAPool) {
    // Edit mode has to be set before loading, because the view measures itself as it is loaded. It
    // takes the longest active particle system, 3 s, and passes over the inactive one of 9 s.
    platform.device().app.isPlaying = false;
    LoadObjects(R"({"components": {"VFXView": {}, "ParticleSystem": {"duration": 2}}, "children": [
        {"components": {"ParticleSystem": {"duration": 3}}},
        {"active": false, "components": {"ParticleSystem": {"duration": 9}}}]})");
    EXPECT_EQ(First<VFXView>()->duration, 3);
    platform.device().app.isPlaying = true;
    Frames();
    EXPECT_THAT(Scenes::FindAll<VFXView>(), IsEmpty());
}

TEST_F(Effects, AnOutlineSwitchesBothListsButReadsOnlyTheFirst) {
    LoadObjects(
        R"({"components": {"OrvantaTools.Outlinable": {"outlinables": ["Rim"], "cloneOverOutlinables": ["Over"]}},
                    "children": [{"name": "Rim", "active": false}, {"name": "Over", "active": false}]})");
    const Ref<Outlinable> outline = First<Outlinable>();
    outline->setOutlined(true);
    EXPECT_TRUE(outline->outlined() && Named("Over")->activeSelf());
    // The object in the second list is still active here, yet the getter answers false, as it
    // looks at the first list alone.
    outline->outlinables.clear();
    EXPECT_FALSE(outline->outlined());
}

TEST_F(Effects, ASequencePlaysOnceOnACopyOrLoopsUntilItIsDestroyed) {
    const Ref<AnimatedEffect> source = LoadEffect();
    const Task<> once = source->PlayInstance({40, 50, 0}, source->transform()->parent());
    const Ref<AnimatedEffect> copy = Scenes::FindAll<AnimatedEffect>().back();
    EXPECT_THAT(copy->transform()->position(), IsAt(40, 50));
    EXPECT_EQ(copy->shadowSprite->sprite->name(), "icons/home");
    // The pattern allows ten letters at most, fewer than the 30 frames watched, so a match also
    // proves that the copy has gone.
    EXPECT_THAT(Watch(copy, 30), testing::MatchesRegex("p{2,3}m{1,3}c{2,4}"));
    EXPECT_TRUE(once.done() && source);

    source->looped = true;
    const Task<> looping = source->Play(14);
    // One round takes 5 + 4 + 4 = 13 frames, then the first picture returns. The counts differ
    // because a picture's time is not a whole number of frames.
    EXPECT_EQ(Watch(source, 20), "pppppmmmmccccpppppmm");
    Destroy(source->gameObject());
    Frames(2);
    // Destroying a looping effect must finish its task without an error, or whoever awaits it
    // would hang or fail.
    EXPECT_TRUE(looping.done() && !looping.failed());
}

TEST_F(Effects, MissingFramesAreAnError) {
    const Ref<AnimatedEffect> effect = LoadEffect();
    for (const int index : {-1, 3})
        EXPECT_THROW(effect->ShowInd(index), OutOfRangeError);
    // Index 2 still has a picture but no longer a shadow, and that alone is enough for the error.
    effect->shadows.pop_back();
    EXPECT_THROW(effect->ShowInd(2), OutOfRangeError);
    effect->sprites.clear();
    EXPECT_THROW(effect->Play(30).result(), OutOfRangeError);
}

TEST_F(Effects, AFloatingTextDriftsFadesAndGoes) {
    LoadUI(R"({"template": "ui/Label", "components": {"FadeText": {"label": "."}}})");
    const Ref<FadeText> source = First<FadeText>();
    const Task<> playing = source->PlayInstance("+5", {100, 200, 0}, source->transform()->parent());
    Pass(0.5);
    const Ref<Text> label = Scenes::Find<Text>();
    EXPECT_EQ(label->text(), "+5");
    EXPECT_NEAR(label->color().a, 0.5f, 1e-3f);
    // Half way through its one second the text is half transparent and has moved by (5, 15).
    EXPECT_THAT(label->transform()->position(), IsAt(105, 215));
    Pass(0.55);
    EXPECT_TRUE(playing.done());
    // The search without an argument skips inactive objects, so this shows that the copy is gone
    // and that the source's own label is not visible either.
    EXPECT_FALSE(Scenes::Find<Text>());
}

} // namespace

} // namespace OrvantaTools::UI
