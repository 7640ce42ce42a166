/*
 * Runs particle effects for measured stretches of time and checks how many particles live, how
 * they move and where they are drawn. Load wraps the given fields in a scene and returns the
 * effect after its first frame, so a burst at time 0 is already out.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "tests/engine/render/WorldTest.h"

namespace Engine {
namespace {

class Particles : public WorldTest {
protected:
    Ref<ParticleSystem> Load(const std::string& fields) {
        LoadWorld(R"({"name": "Effect", "components": {"ParticleSystem": {)" + fields + "}}}");
        return Named<ParticleSystem>("Effect");
    }
};

TEST_F(Particles, BurstsComeOnTimeThenTheObjectGoesOffAndPlaysAgainWhenActivated) {
    const Ref<ParticleSystem> effect =
        Load(R"("bursts": [{"count": 5}, {"time": 0.5, "count": 3}], "deactivateWhenDone": true)");
    EXPECT_EQ(effect->particles().size(), 5u);
    Pass(0.6);
    EXPECT_EQ(effect->particles().size(), 8u);
    // At 1.2 seconds the first five have died, while the burst from 0.5 is 0.7 old and still
    // alive.
    Pass(0.6);
    EXPECT_EQ(effect->particles().size(), 3u);
    Pass(0.4);
    EXPECT_FALSE(effect->gameObject()->activeSelf());

    effect->gameObject()->SetActive(true);
    Frames();
    // The list holds vertices, two triangles of three for each of the five particles.
    EXPECT_EQ(Rendering::drawList().world.triangles.size(), 5u * 6);
}

TEST_F(Particles, RateLoopsStandsStillInAPauseAndIsCapped) {
    const Ref<ParticleSystem> effect = Load(R"("rate": 10, "looping": true, "lifetime": [99, 99])");
    // Ten a second for 3.03 seconds makes 30.3, so the count is clear of the step at 30.
    Pass(3.03);
    EXPECT_EQ(effect->particles().size(), 30u);
    Time::setTimeScale(0);
    Pass(1);
    EXPECT_EQ(effect->particles().size(), 30u);
    effect->useRealTime = true;
    effect->rate = 1e30f;
    Frames();
    EXPECT_EQ(std::ssize(effect->particles()), ParticleSystem::maximumParticles);
}

TEST_F(Particles, SetOffInsideTheConeFallAndCanBeRecoloured) {
    const Ref<ParticleSystem> effect =
        Load(R"("bursts": [{"count": 50}], "coneAngle": 30, "speed": [2, 3], "gravity": 10)");
    // The cosine of 30 degrees is 0.86603; the bound is a little lower to allow for rounding.
    for (const ParticleSystem::Particle& particle : effect->particles())
        EXPECT_GE(glm::normalize(particle.velocity).y, 0.866f);
    effect->Recolor(Color::blue);
    // Even straight up at speed 3, the height is 3 * 0.7 - 5 * 0.49 = -0.35.
    Pass(0.7);
    EXPECT_LT(effect->bounds().center.y, 0);
    EXPECT_EQ(Rendering::drawList().world.triangles.at(0).color, Texel(0, 0, 255, 255));
}

TEST_F(Particles, UnderACanvasTheyAreDrawnWithItInHierarchyOrder) {
    LoadWorld(R"({"rect": {}, "components": {"Canvas": {}}, "children": [{"components": {"Image": {}}},
        {"components": {"ParticleSystem": {"bursts": [{"count": 4}], "size": [9, 9], "colors": ["#ff0000"]}}}]})");
    const DrawList& list = Rendering::drawList();
    EXPECT_TRUE(list.world.triangles.empty());
    ASSERT_EQ(list.overlay.quads.size(), 5u);
    EXPECT_EQ(list.overlay.quads.back()[0].color, Texel(255, 0, 0, 255));
    EXPECT_LT(glm::distance(list.overlay.quads.back()[0].position, OnScreen({0, 0})), 9);
}

} // namespace
} // namespace Engine
