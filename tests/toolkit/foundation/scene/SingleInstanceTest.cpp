/*
 * Checks how components that should exist once are published through a static instance(), and
 * which one wins when several compete. Two empty local types exercise the plain publishing base
 * and the self-creating singleton, while the manager and root cases use JSON scenes or spawned
 * components. Later cases follow what a root does on arrival: it applies the frame rate and
 * receives changes of the debug speed.
 */
#include "engine/platform/Screen.h"
#include "tests/toolkit/foundation/FoundationTest.h"
#include "toolkit/foundation/UpperLayers.h"
#include "toolkit/foundation/scene/ComponentSingleton.h"
#include "toolkit/foundation/scene/OVTGameRoot.h"
#include "toolkit/foundation/scene/OrvantaManager.h"
#include "toolkit/foundation/settings/DebugSettings.h"

namespace OrvantaTools {
namespace {

using testing::SizeIs;

struct Published : ComponentHasInstance<Published> {};
struct Lonely : ComponentSingleton<Lonely> {};

struct WorldRoot : OVTGameRoot, ITimeScaleOwner {
    void UpdateEngineTimeSpeed() override { ++refreshes; }
    int refreshes = 0;
};

class SingleInstance : public FoundationTest {
protected:
    void Start(std::string_view objects) {
        WriteContent("scenes/First.json", fmt::format(R"({{"objects": [{}]}})", objects));
        host->Start("First");
    }
};

TEST_F(SingleInstance, TheComponentCreatedOrEnabledLastIsPublished) {
    const auto first = Spawn<Published>();
    const auto second = Spawn<Published>();
    // Disabling does not withdraw a component: second was created last and stays published.
    second->setEnabled(false);
    EXPECT_EQ(Published::instance(), second);
    first->setEnabled(false);
    first->setEnabled(true);
    EXPECT_EQ(Published::instance(), first);
    // The published component clears the instance when it dies, with no fallback to second, which
    // is still there.
    DestroyImmediate(first);
    EXPECT_FALSE(Published::instance());
}

TEST_F(SingleInstance, ASingletonIsMadeOnceAndOutlivesScenesAndCopies) {
    const Ref<Lonely> first = Lonely::instance();
    EXPECT_EQ(first->name(), "Lonely");
    LoadObjects("");
    const Ref<GameObject> copy = Spawn<Lonely>()->gameObject();
    // The surplus copy disappears once frames have run, so the reference can be tested only
    // afterwards.
    Frames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Lonely::EnsureExists(), first);

    DestroyImmediate(first->gameObject());
    // Access after destruction makes a replacement, the one root left.
    EXPECT_TRUE(Lonely::instance());
    EXPECT_THAT(Scenes::roots(), SizeIs(1));
}

TEST_F(SingleInstance, ASecondManagerIsNeverPublished) {
    LoadObjects(R"({"components": {"OrvantaManager": {}}})");
    const Ref<OrvantaManager> first = OrvantaManager::instance();
    LoadObjects(R"({"components": {"OrvantaManager": {}}})");
    // Asserted before any frame runs, so a duplicate awaiting removal must not take over either.
    EXPECT_EQ(OrvantaManager::instance(), first);
    Frames();
    EXPECT_THAT(Scenes::FindAll<OrvantaManager>(), testing::ElementsAre(first));
}

TEST_F(SingleInstance, StartUpMakesARootOnlyWhenTheSceneHasNone) {
    Start("");
    LoadObjects("");
    EXPECT_EQ(OVTGameRoot::instance()->name(), "OVTGameRoot");
    Boot();
    Start(R"({"name": "Authored", "components": {"OVTGameRoot": {}}})");
    EXPECT_THAT(Scenes::roots(), SizeIs(1));
}

TEST_F(SingleInstance, EveryRootAppliesTheFrameRate) {
    Spawn<OVTGameRoot>();
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    platform.preferences().SetInt("defaultFPSSet", 45);
    Spawn<OVTGameRoot>();
    EXPECT_EQ(Screen::targetFrameRate(), 45);

    Boot();
    // With the default disabled, a new root must leave the 24 set by hand.
    WriteSettings("FrameRateSettings", R"({"defaultFPSEnabled": false})");
    Screen::setTargetFrameRate(24);
    Spawn<OVTGameRoot>();
    EXPECT_EQ(Screen::targetFrameRate(), 24);
}

TEST_F(SingleInstance, ANewDebugSpeedReachesTheWorldRoot) {
    EXPECT_THROW(DebugSettings::instance()->setTimeSpeed(3), NullReferenceError);
    const auto root = Spawn<WorldRoot>();
    DebugSettings::instance()->setTimeSpeed(2);
    // Repeating the current speed causes no second refresh.
    DebugSettings::instance()->setTimeSpeed(2);
    EXPECT_EQ(root->refreshes, 1);
}

} // namespace

} // namespace OrvantaTools
