/*
 * Exercises the performance page as a user would: reads its figures, types into its rows and
 * presses its switches, then checks the screen, the clock, the settings or the scene. Most tests
 * go through Open, which supplies a processor speed before the page appears. The two tests of wild
 * settings write their files before anything uses those settings, because the values are limited
 * on loading or once a speed has been measured. Expected texts depend on the simulated device and
 * clock, not on the machine running the tests.
 */
#include "engine/render/camera/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/toolkit/debug/DebugToolsTest.h"
#include "toolkit/debug/performance/views/DebugSleeps.h"
#include "toolkit/debug/performance/views/ShowFPS.h"
#include "toolkit/debug/switches/DisablableSceneObject.h"

namespace OrvantaTools::DebugTools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PerformanceTab : public DebugToolsTest {
protected:
    // A speed set beforehand spares the page its own measurement and makes the shown figure
    // predictable: 12340 reads as 12.34K.
    void Open(const std::string& objects = "{}") {
        DebugPerformanceLocalSettings::instance()->cpuSpeed = 12'340;
        OpenPages({"Performance"}, objects);
    }
};

TEST_F(PerformanceTab, ShowsTheDevicesFiguresOrNotAvailable) {
    // These are 3 MB and 1.5 MB, so the unused part is the difference, 1.5 MB. Figures left unset
    // are shown as N/A.
    platform.device().memoryFigures = {.reserved = 3 << 20, .allocated = 3 << 19};
    Open();
    EXPECT_THAT(TextAt("Figures"), HasSubstr("GPU allocated = \tN/A\ntotal reserved = \t3.00mb\ntotal used = "
                                             "\t1.50mb\ntotal unused = \t1.50mb\ncode heap = \tN/A\n"));
    EXPECT_THAT(TextAt("State"), HasSubstr("CPU speed = 12.34K items/sec\nfps = 60, dt = 17ms\nCPU "));
}

TEST_F(PerformanceTab, TheMeterCoversTheNewestThreeSeconds) {
    Open();
    Pass(2);
    // Sixteen frames of a quarter second last four seconds, which pushes the faster frames before
    // them out of the three-second window and leaves a rate of 4.
    for (int i = 0; i < 16; ++i) {
        platform.clock().Advance(0.25);
        host->RunFrame();
    }
    EXPECT_EQ(TextAt("Meter/Rate"), "FPS=4");
    Press("Meter/Switch");
    EXPECT_FALSE(At("Rate"));
}

TEST_F(PerformanceTab, TheBudgetBlockSetsTheLoadAndRefusesOtherText) {
    Open();
    // The name is matched without regard to case.
    Enter("Name/Input", "cPu");
    for (const char* count : {"7", "many"}) {
        Enter("Count/Input", count);
        Press("Count/Set");
    }
    // The one fault comes from "many", and the load stays at the 7 set before it.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("FormatError")));
    EXPECT_THAT(TextAt("State"), testing::EndsWith("(7)"));
}

TEST_F(PerformanceTab, AWildSimulationInTheSettingsIsCutToItsLimitsWhenLoaded) {
    WriteContent("settings/DebugPerformanceLocalSettings.json", R"({"cpuSpeed": 500})");
    WriteContent("settings/DebugPerformanceSettings.json", R"({
        "templatesBudget": [
            {"templateName": "Cube", "simulatedCount": 2000000000},
            {"templateName": "Ball", "simulatedCount": 30}
        ],
        "CPUPerformanceSimulatedSpending": 2000000000
    })");
    const Ref<DebugPerformanceSettings> settings = DebugPerformanceSettings::instance();
    // A simulated count is capped at 10000 and the processor load at the known speed, here 500.
    // The 30 is within its limit and stays.
    EXPECT_EQ(settings->templatesBudget.at(0).simulatedCount, 10'000);
    EXPECT_EQ(settings->templatesBudget.at(1).simulatedCount, 30);
    EXPECT_EQ(settings->CPUPerformanceSimulatedSpending, 500);
}

TEST_F(PerformanceTab, AWildProcessorLoadIsCutOnceTheSpeedIsMeasured) {
    WriteContent("settings/DebugPerformanceSettings.json",
                 R"({"CPUPerformanceSimulatedSpending": 2000000000})");
    // No speed is stored here, so opening the page measures one, and the load can be cut to it
    // only then.
    OpenPages({"Performance"});
    ASSERT_TRUE(DebugPerformanceLocalSettings::CPUSpeedKnown());
    EXPECT_EQ(DebugPerformanceSettings::instance()->CPUPerformanceSimulatedSpending,
              static_cast<std::int64_t>(DebugPerformanceLocalSettings::CPUSpeed()));
}

TEST_F(PerformanceTab, SetsTheSleepTheFrameRateAndTheDisplay) {
    platform.display().setSize({1080, 2340});
    Open();
    // The second round is refused in both rows, since 1.5 is not a whole number, so the 10 of the
    // first round stays.
    for (const char* text : {"10", "1.5"}) {
        for (const std::string row : {"Sleep", "FrameRate"}) {
            Enter(row + "/Input", text);
            Press(row + "/Set");
        }
    }
    EXPECT_EQ(TextAt("Sleep/Label"), "sleep = 10");
    EXPECT_EQ(Screen::targetFrameRate(), 10);
    const double before = platform.clock().monotonicSeconds();
    host->RunFrame();
    // On the simulated clock the frame lasts as long as the sleep, 10 ms.
    EXPECT_NEAR(platform.clock().monotonicSeconds() - before, 0.01, 1e-6);

    Press("VSync/Dropdown");
    Press("VSync 2");
    EXPECT_EQ(Screen::vSyncCount(), 2);
    // Each entry is two thirds of the one before, cut to whole pixels: 1080, 720, 480, 320, 213,
    // 142, 94, 62. Cutting at every step matters, as a single division at the end would give 63.
    EXPECT_EQ(At<Dropdown>("Resolution/Dropdown")->options().at(7), "62 x 136 @ 60Hz");
    Press("Resolution/Dropdown");
    Press("720 x 1560 @ 60Hz");
    EXPECT_TRUE(Screen::fullScreen());
}

TEST_F(PerformanceTab, SwitchesCamerasAndListsOnlyPlainRootCanvases) {
    Open(R"({"name": "Spare", "active": false, "components": {"Camera": {"enabled": false}}},
            {"name": "Hud", "template": "ui/Canvas", "children": [{"name": "Inner", "template": "ui/Canvas"}]})");
    // Inner is left out because it lies inside another canvas.
    EXPECT_THAT(At<Dropdown>("Canvases/Choice/Dropdown")->options(), ElementsAre("Hud on", "PlayPause on"));
    EXPECT_EQ(TextAt("Cameras/Status"), "2 cameras, 1 enabled");
    // The switch acts on the chosen camera, Spare, and has to wake its inactive object as well as
    // enable the component to make it count as on.
    Press("Cameras/Choice/Switch");
    EXPECT_THAT(At<Dropdown>("Cameras/Choice/Dropdown")->options(), ElementsAre("Spare on", "Eye on"));
}

TEST_F(PerformanceTab, StopsControllersAndScriptsButNotTheEngineOrItself) {
    Open(R"({"name": "Marked", "components": {"DisablableSceneObject": {}}})");
    const Ref<BareRoot> root = BareRoot::instance();
    Press("Controllers/Disable");
    EXPECT_EQ(root->runningType, ECSGame::GameRunningType::Manual);
    Press("Controllers/Enable");
    EXPECT_EQ(root->runningType, ECSGame::GameRunningType::Auto);

    Press("Scripts/Disable");
    EXPECT_FALSE(root->enabled());
    // These must keep running: without the event system and the panel's tabs, the press on Enable
    // below could not get through.
    for (const Ref<Component> kept : std::initializer_list<Ref<Component>>{
             EventSystem::current(), Scenes::Find<Camera>(), Scenes::Find<DisablableSceneObject>(),
             DebugPanel::instance()->tabView})
        EXPECT_TRUE(kept->enabled());
    Press("Scripts/Enable");
    EXPECT_TRUE(root->enabled());
}

TEST_F(PerformanceTab, SwitchesGroupsOfSceneObjectsAndKeepsTheRowOfAnEmptyOne) {
    // The override puts Bush into the group named Tree, so a single row counts and switches both
    // objects.
    Open(R"({"name": "Tree", "components": {"DisablableSceneObject": {}}},
            {"name": "Bush", "components": {"DisablableSceneObject": {"nameOverride": "Tree"}}})");
    Frames(2);
    EXPECT_EQ(TextAt("ObjectRow/Label"), "Tree");
    Press("ObjectRow/Switch");
    EXPECT_EQ(TextAt("ObjectRow/Count"), "2 total 0 enabled 2 disabled");
    // The search has to include inactive objects, because the row has just switched both off.
    for (const char* name : {"Tree", "Bush"})
        Destroy(Scenes::FindObject(name, true));
    Frames(2);
    EXPECT_EQ(TextAt("ObjectRow/Count"), "0 total 0 enabled 0 disabled");
}

} // namespace
} // namespace OrvantaTools::DebugTools
