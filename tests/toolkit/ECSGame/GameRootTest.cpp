/*
 * Checks how a game root creates, orders, injects and ticks its controllers, and when it saves and
 * loads the world. The sample controllers append a character to the shared `trace` on each update,
 * so a string shows both order and frequency. `Start` boots a new run on the same platform, so a
 * save made by one run is found by the next. `Start` does not quit the old run; a test that needs
 * the save at quit calls `host->Quit()` first.
 */
#include "tests/support/EngineTest.h"
#include "tests/toolkit/ECSGame/DataMigration/SampleWorld.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/DataMigration/Serialization.h"
#include "toolkit/ECSGame/ViewController.h"

namespace Sample {
namespace {

using testing::ElementsAre;

std::string trace;

class Keeper : public Controller {
public:
    void InitDefault() override { ECSUtils::CreateEntity(Pet{.age = 1}); }
    // Throws unless there is exactly one `Pet`. This is what makes a save with none or two
    // impossible to start from.
    void OnInited() override { ECSUtils::GetSingleEntity<Pet>(); }
    static void Describe(TypeBuilder<Keeper>& type) { type.Base<Controller>().Abstract(); }

protected:
    void OnUpdate() override { trace += 'k'; }
};
class PetKeeper : public Keeper {};

class Slow : public Controller {
public:
    int updateEvery() const override { return 3; }
    static void Describe(TypeBuilder<Slow>& type) {
        // The order has to come from this attribute, since `Slow` is registered before `Keeper`.
        type.Base<Controller>().Attribute(UpdateAfter{&TypeOf<Keeper>()});
    }

protected:
    void OnUpdate() override { trace += 's'; }
};

class Mirror : public ViewController<Mirror> {
public:
    void OnUpdate() override { trace += '|'; }
};

class SampleRoot : public GameRootOf<SampleRoot> {
public:
    Ref<Slow> slow;
    Ref<Keeper> byBase;

    static void Describe(TypeBuilder<SampleRoot>& type) {
        type.Base<GameRootOf<SampleRoot>>()
            .Field("slow", &SampleRoot::slow)
            .Field("byBase", &SampleRoot::byBase);
    }
};

class Root : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override {
        Sample::AddTypes(module);
        module.Add<Slow, Keeper, PetKeeper, Mirror, SampleRoot>();
    }
    Ref<SampleRoot> Start(std::string_view fields = "{}") {
        Boot();
        LoadObjects(std::string(R"({"components": {"SampleRoot": )") + std::string(fields) + "}}");
        // Cleared after loading, so that the trace holds only what the test itself runs.
        trace.clear();
        return SampleRoot::instance();
    }
    static int age() { return ECSUtils::GetSingleComponentData<Pet>().age; }
    static void SetAge(int age) { ECSUtils::Set(ECSUtils::GetSingleEntity<Pet>(), Pet{.age = age}); }
};

TEST_F(Root, OrdersInjectsAndTicksItsControllers) {
    const Ref<SampleRoot> root = Start();
    EXPECT_THAT(root->controllers(), ElementsAre(root->Get<Keeper>(), root->slow));
    // `Keeper` is abstract, and a field of that type stays null, although `Get<Keeper>()` finds a
    // controller.
    EXPECT_FALSE(root->byBase);
    EXPECT_EQ(Mirror::instance()->transform(), root->transform()->Find("ViewControllers/Mirror"));

    Frames(4);
    // `Slow` runs in frames 1 and 4, and its delta covers the three frames between: 3/60 = 0.05 s.
    EXPECT_EQ(trace, "ks|k|k|ks|");
    EXPECT_NEAR(root->slow->deltaTime(), 0.05, 1e-6);

    root->setPaused(true);
    Frames(5);
    root->setPaused(false);
    const Ref<Slow> before = root->slow;
    SetAge(7);
    root->ResetWorld();
    trace.clear();
    root->RunGame(1, 0.3f);
    // One second in steps of 0.3 takes four, the last one shortened to 0.1. `Slow` runs in the
    // first and fourth, and the view controller in none.
    EXPECT_EQ(trace, "kskkks");
    // The reset keeps the controller objects but builds the world anew, so the age is back to the
    // 1 of `InitDefault`.
    EXPECT_EQ(std::tuple(root->slow, age()), std::tuple(before, 1));
    EXPECT_NEAR(root->time(), 1, 1e-6);
}

TEST_F(Root, SavesAtItsFirstFrameEachMinuteInTheBackgroundAndAtQuit) {
    EXPECT_TRUE(Start()->firstLaunch());
    const auto savesDuring = [this](const std::function<void()>& action) {
        const int before = platform.disk().replacedCount();
        action();
        return platform.disk().replacedCount() - before;
    };
    // The first frame saves, and the next save is due only after a minute; the two seconds that
    // follow cross it.
    EXPECT_EQ(savesDuring([&] { Pass(59); }), 1);
    EXPECT_EQ(savesDuring([&] { Pass(2); }), 1);
    platform.input().GoToBackground();
    EXPECT_EQ(savesDuring([&] { Frames(); }), 1);
    platform.input().ComeToForeground();
    EXPECT_EQ(savesDuring([&] { Frames(); }), 0);
    // Changed after the last counted save, so the 7 found by the next run can only come from the
    // save at quit.
    SetAge(7);
    host->Quit();
    EXPECT_FALSE(Start()->firstLaunch());
    EXPECT_EQ(age(), 7);
}

TEST_F(Root, OnlyADevelopBuildMayIgnoreTheSave) {
    const char* ignoring = R"({"loadOnAwakeInDebug": false, "saveOnPauseOrExitInDebug": false})";
    // The build mode is not yet Develop here, so both flags are ignored and the 7 is saved.
    Start(ignoring);
    SetAge(7);
    host->Quit();

    WriteContent("settings/BuildModeSettings.json", R"({"_mode": "Develop"})");
    Start(ignoring);
    // A first frame would normally save. The 7 loaded afterwards shows that this one left the file
    // alone.
    Frames();
    EXPECT_EQ(age(), 1);
    Start();
    EXPECT_EQ(age(), 7);
}

TEST_F(Root, SaveOnWhichTheWorldCannotStandIsUnreadableAndKept) {
    // The worlds saved have two pets, then none. The plus sign turns the lambda into a function
    // pointer, so that both list items have one type.
    for (const auto spoil : {+[](Entity e) { ECSUtils::Clone(e); }, ECSUtils::RemoveEntity}) {
        Start();
        SetAge(7);
        spoil(ECSUtils::GetSingleEntity<Pet>());
        host->Quit();
        const std::string spoiled = platform.files().Read("SaveWorld.dat");

        EXPECT_TRUE(Start()->firstLaunch() && Serialization::migrationFailing());
        // The first frame's save moves the spoiled file aside before writing the new world.
        Frames();
        EXPECT_EQ(age(), 1);
        EXPECT_EQ(platform.files().Read("SaveWorld.dat.broken"), spoiled);
    }
}

} // namespace
} // namespace Sample
