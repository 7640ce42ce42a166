/*
 * Checks the order and the reach of object life: creation, frame phases, destruction, scene loads,
 * app pauses and restarts, and also how transforms and rectangles follow their parents. Probe
 * components append each hook to a shared trace, and Trace hands the list over and empties it. A
 * test therefore calls Trace once to discard the setup, runs frames, and compares what was added
 * since.
 */
#include "engine/core/Waits.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> trace;

/// Notes each hook as "object.Hook", then does what the test has set for it.
class Probe : public Component {
public:
    Ref<Probe> other;
    std::map<std::string, std::function<void()>> actions;

    // Runs at once up to its first wait, so a call adds "Routine" to the trace before any further
    // frame. After that it adds one for each frame until something stops it.
    Routine Count(std::function<void()> first = [] {}) {
        first();
        for (;;) {
            Note("Routine");
            co_await NextFrame();
        }
    }
    void Note(const std::string& hook) {
        // The entry is made before the action runs, so hooks set off by the action appear after
        // it.
        trace.push_back(name() + "." + hook);
        if (actions.contains(hook))
            actions[hook]();
    }

    static void Describe(TypeBuilder<Probe>& type) { type.Field("other", &Probe::other); }

protected:
    // Writing the other's name shows that references were already filled in when the hook ran.
    void OnCreated() override { Note(other ? "Created+" + other->name() : "Created"); }
    void OnActivated() override { Note("Activated"); }
    void OnStarted() override { Note("Started"); }
    void OnFrame() override { Note("Frame"); }
    void OnDeactivated() override { Note("Deactivated"); }
    void OnDisposed() override { Note("Disposed"); }
    void OnAppPause(bool paused) override { Note(paused ? "Away" : "Back"); }
    void OnAppQuit() override { Note("Quit"); }
};

// Takes over Probe's described field and gets its hooks before those of ordinary components,
// wherever it stands in the hierarchy.
class Early : public Probe {
public:
    static void Describe(TypeBuilder<Early>& type) { type.Base<Probe>().Attribute(RunsFirst()); }
};

class EveryPhase : public Probe {
    void OnFixedStep() override { Note("Fixed"); }
    void OnLateFrame() override { Note("Late"); }
};

class Scene : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override { module.Add<Probe, Early, EveryPhase>(); }
    void SetUp() override {
        EngineTest::SetUp();
        // The trace is global and would otherwise carry entries over from the test before.
        trace.clear();
    }
    static std::vector<std::string> Trace() { return std::exchange(trace, {}); }
};

TEST_F(Scene, IsBuiltWholeAndThenWokenInHierarchyOrder) {
    LoadObjects(R"(
        {"name": "A", "components": {"Probe": {"other": "/Z"}}, "children": [
            {"name": "Off", "components": {"Probe": {"enabled": false}}},
            {"name": "Hidden", "active": false, "components": {"Probe": {}}}]},
        {"name": "Z", "components": {"Early": {}}})");
    // Z comes first because it is Early, although A is listed before it. Off is disabled, so it is
    // created but not activated; Hidden is inactive and gets no hook at all.
    EXPECT_THAT(Trace(),
                ElementsAre("Z.Created", "Z.Activated", "A.Created+Z", "A.Activated", "Off.Created"));
    Frames();
    EXPECT_THAT(Trace(), ElementsAre("Z.Started", "A.Started", "Z.Frame", "A.Frame"));

    DestroyImmediate(Scenes::FindObject("A"));
    // Hidden was never created, so it is not disposed either. Off was never activated and skips
    // that step.
    EXPECT_THAT(Trace(), ElementsAre("A.Deactivated", "A.Disposed", "Off.Disposed"));
}

TEST_F(Scene, RunsThePhasesOfAFrameInOrder) {
    const Ref<EveryPhase> probe = Spawn<EveryPhase>("P");
    Frames();
    probe->Count();
    Tweens::Progress(probe, 1, [probe](float) { probe->Note("Tween"); });
    // The probe is a parameter and not a capture: a coroutine copies its parameters, while
    // captures would die with this temporary lambda at its first wait.
    [](Ref<Probe> probe) -> Task<> {
        co_await EndOfFrame();
        probe->Note("End");
        co_await EndOfFrame();
        trace.push_back("NextEnd");
    }(probe);
    // Destroy waits for the end of the frame, so the object still goes through the phases of the
    // next one.
    Destroy(probe->gameObject());
    Trace();

    Frames();
    EXPECT_THAT(Trace(), ElementsAre("P.Fixed", "P.Frame", "P.Tween", "P.Routine", "P.Late", "P.End",
                                     "P.Deactivated", "P.Disposed"));
    Frames();
    // The task does not belong to the object and outlives it, so it writes to the trace directly.
    // Its second EndOfFrame, awaited at the end of a frame, means the end of the next one.
    EXPECT_THAT(Trace(), ElementsAre("NextEnd"));
}

TEST_F(Scene, CallbackMayDestroyItsOwnObject) {
    const Ref<Probe> doomed = Spawn<Probe>("Doomed");
    const Ref<Probe> child = Spawn<Probe>("Child", doomed->transform());
    Spawn<Probe>("Next");
    Frames();
    // The raw pointer is needed because a Ref counts as null once its object is destroyed. The
    // component itself must stay readable until its hook returns.
    doomed->actions["Frame"] = [self = doomed.get()] {
        DestroyImmediate(self->gameObject());
        self->Note("StillReadable");
    };
    // Asks for the parent's destruction while that is already under way; no hook may run twice
    // because of it.
    child->actions["Disposed"] = [doomed] { DestroyImmediate(doomed->gameObject()); };
    Trace();

    Frames();
    EXPECT_THAT(Trace(),
                ElementsAre("Doomed.Frame", "Doomed.Deactivated", "Child.Deactivated", "Doomed.Disposed",
                            "Child.Disposed", "Doomed.StillReadable", "Next.Frame"));
    EXPECT_FALSE(doomed);
    EXPECT_THROW(child->name(), NullReferenceError);
    Spawn<Probe>(); // Takes over the freed slots.
    // The new Probe sits in a slot that an old reference used, and the old reference must not take
    // it for its own object.
    EXPECT_FALSE(doomed || child);
}

TEST_F(Scene, RoutineThatDeactivatesItsOwnObjectRunsOnToItsNextWait) {
    const Ref<Probe> probe = Spawn<Probe>("P");
    Trace();
    const Routine routine = probe->Count([probe] { probe->gameObject()->SetActive(false); });
    probe->gameObject()->SetActive(true);
    probe->setEnabled(false);
    Frames(3);
    // Deactivation ends the routine, but it still runs on to its next wait, which gives the one
    // "P.Routine". Activating the object again does not bring it back.
    EXPECT_THAT(Trace(), ElementsAre("P.Deactivated", "P.Routine", "P.Activated", "P.Deactivated"));
    EXPECT_TRUE(routine.done());

    probe->Count(); // Being disabled does not stop one.
    Frames();
    EXPECT_THAT(Trace(), ElementsAre("P.Routine", "P.Routine"));
}

TEST_F(Scene, ExceptionInOneHookDoesNotStopTheOthers) {
    // Calling through an empty Ref throws, and the error must end up in the fault list without
    // keeping Good from its frame.
    Spawn<Probe>("Bad")->actions["Frame"] = [] { Ref<Probe>()->name(); };
    Spawn<Probe>("Good");
    Frames();
    EXPECT_EQ(Trace().back(), "Good.Frame");
    EXPECT_THAT(TakeFaults(),
                ElementsAre(testing::AllOf(HasSubstr("NullReferenceError"), HasSubstr("OnFrame of"))));
}

TEST_F(Scene, LoadSwitchesAtTheEndOfTheFrameAndSparesKeptObjects) {
    WriteContent("scenes/Second.json", R"({"objects": [{"name": "New", "components": {"Probe": {}}}]})");
    const Ref<Probe> old = Spawn<Probe>("Old"), kept = Spawn<Probe>("Kept");
    KeepAcrossLoads(kept->gameObject());
    Scenes::Loaded().Subscribe([](const std::string& name) { trace.push_back(name); });

    const Task<> missing = Scenes::Load("Missing");
    Frames();
    // The failure comes out of the task's result and leaves the current scene running, so Old
    // still gets its frame below.
    EXPECT_THROW(missing.result(), ContentError);
    Trace();

    const Task<> loading = Scenes::Load("Second");
    Frames();
    // The old scene finishes its frame before it goes. New is created and activated in that same
    // frame, before the event, but gets no Frame yet. Kept is neither deactivated nor disposed.
    EXPECT_THAT(Trace(), ElementsAre("Old.Frame", "Kept.Frame", "Old.Deactivated", "Old.Disposed",
                                     "New.Created", "New.Activated", "Second"));
    EXPECT_TRUE(loading.done() && kept && !old);
}

TEST_F(Scene, AbsenceIsWallClockTimeAndNotGameTime) {
    Spawn<Probe>("P");
    Frames();
    Trace();
    platform.input().GoToBackground();
    Pass(10);
    platform.input().ComeToForeground();
    Frames();
    // Ten seconds away count in full as real time, but the step of the next frame is held to a
    // third of a second. No Frame is traced while the app is in the background.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 3);
    EXPECT_GT(Time::realTime(), 10);
    platform.input().Quit();
    EXPECT_FALSE(host->RunFrame());
    host->Quit();
    EXPECT_THAT(Trace(), ElementsAre("P.Away", "P.Back", "P.Frame", "P.Quit"));
}

TEST_F(Scene, NothingIsLeftOverAfterARun) {
    // Counts are taken first and compared after the restart, so whatever the engine itself keeps
    // alive does not matter. Between them the test leaves behind a kept object, a routine, a
    // template, a delayed call, a subscription and a stopped clock.
    const int objects = Object::AliveCount(), subscriptions = Subscription::HeldCount();
    const Ref<Probe> probe = Spawn<Probe>();
    KeepAcrossLoads(probe->gameObject());
    probe->Count();
    Resources::CreateTemplate("Template");
    Tweens::DelayedCall({}, 5, [] { FAIL(); });
    Scenes::Loaded().Subscribe([](const std::string&) {});
    Time::setTimeScale(0);

    Restart();
    EXPECT_EQ(Object::AliveCount(), objects);
    EXPECT_EQ(Subscription::HeldCount(), subscriptions);
    EXPECT_EQ(Flows::RunningCount() + Tweens::Count(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(Scene, TransformsFollowTheirParents) {
    const Ref<Transform> parent = GameObject::Create("Parent")->transform();
    const Ref<Transform> child = GameObject::Create("Child", parent)->transform();
    child->setLocalPosition({0, 0, 1});
    EXPECT_THAT(child->position(), IsNear(Vector3(0, 0, 1)));
    parent->setLocalEulerAngles({0, 90, 0});
    parent->setLocalScale(Vector3(2));
    // The turn takes local (0, 0, 1) to (1, 0, 0), and the parent's scale of 2 doubles it.
    EXPECT_THAT(child->position(), IsNear(Vector3(2, 0, 0))) << "turning right takes forward to +x";

    // Leaving the parent keeps the place in the world, so the inherited position and scale become
    // the child's own.
    child->SetParent(nullptr);
    EXPECT_THAT(child->localPosition(), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(child->localScale(), IsNear(Vector3(2)));
    parent->SetParent(child);
    // The parent now hangs under the child, so this would close a loop.
    EXPECT_THROW(child->SetParent(parent), ArgumentError);

    child->setEulerAngles({14.5f, -16.4f, 30});
    // Angles come back between 0 and 360: -16.4 is read as 343.6.
    EXPECT_THAT(child->eulerAngles(), IsNear(Vector3(14.5f, 343.6f, 30)));
}

TEST_F(Scene, RectanglesHangOnTheirAnchors) {
    LoadObjects(R"({"name": "Page", "rect": {"pivot": [0, 0], "size": [400, 200]}, "children": [
        {"name": "Inset", "rect": {"margins": [10, 20, 30, 40]}, "children": [
            {"name": "Corner", "rect": {"anchor": [1, 1], "position": [-5, 0], "size": [50, 20]}}]}]})");
    const auto rect = [](const char* name) { return RectOf(Scenes::FindObject(name)->transform()); };
    // The margins are left, bottom, right and top: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 =
    // 140 high.
    EXPECT_EQ(rect("Inset")->worldRect(), (Rect{10, 20, 360, 140}));
    // Inset's upper right corner is (370, 160). Moved by -5, Corner's own upper right corner hangs
    // at (365, 160), so it begins at (315, 140).
    EXPECT_EQ(rect("Corner")->worldRect(), (Rect{315, 140, 50, 20}));
    rect("Page")->setSizeDelta({500, 300});
    // Both sides of Page grew by 100, and the grandchild follows without a frame in between.
    EXPECT_EQ(rect("Corner")->worldRect(), (Rect{415, 240, 50, 20}));
}

} // namespace
} // namespace Engine
