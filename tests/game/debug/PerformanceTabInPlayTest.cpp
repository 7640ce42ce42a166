/*
 * Drives the real game through the debug panel's performance page and checks that absurd sleeps
 * and counts are cut to limits that leave a level winnable. The fixture writes its settings,
 * launches, opens the panel and picks the tab; the test then enters numbers row by row and reads
 * labels and fields back. The cost of a frame is measured on the driver's platform clock.
 */
#include "engine/ui/controls/InputField.h"
#include "tests/game/board/BoardTest.h"
#include "tests/support/DebugPanelHands.h"
#include "tools/playtest/Targets.h"

namespace Marlox {
namespace {

/// The real game through the test driver, with the hands of `DebugPanelHands`.
class DrivenGame : public Board {
protected:
    void Tap(Vector2 point) { driver->Tap(point); }
    void TapOn(Ref<GameObject> object) { Tap(CenterOf(object)); }
    static Vector2 CenterOf(Ref<GameObject> object) { return Playtest::ScreenPointOf(object); }
    void Frames(int count = 1) {
        while (count-- > 0)
            driver->Frame();
    }
    double Now() { return driver->platform().clock().monotonicSeconds(); }
};

/// A develop build, which spends the simulated processor load, on a device whose speed is known to be 100
/// operations a second.
class PerformanceTabInPlay : public DebugPanelHands<DrivenGame> {
protected:
    void SetUp() override {
        WriteContent("settings/BuildModeSettings.json", R"({"_mode": "Develop"})");
        WriteContent("settings/DebugPerformanceLocalSettings.json", R"({"cpuSpeed": 100})");
        Launch();
        TapCorner();
        Press("PerformanceTabButton");
    }

    void Apply(const std::string& row, const std::string& number) {
        Enter(row + "/Input", number);
        Press(row + "/Set");
    }
};

TEST_F(PerformanceTabInPlay, WildNumbersAreCutToTheirLimitsAndALevelIsStillWon) {
    Apply("Sleep", "2147483647");
    // One frame is timed: a sleep cut to 1000 ms costs one second, and the limit of 1.1 leaves a
    // tenth for the rest of the frame.
    const double before = Now();
    Frames();
    ASSERT_LT(Now() - before, 1.1) << "every frame sleeps for weeks";
    EXPECT_EQ(TextAt("Sleep/Label"), "sleep = 1000");
    EXPECT_EQ(At<InputField>("Sleep/Input")->text(), "1000");
    EXPECT_EQ(TextAt("SleepLimit"), "At most 1000 ms a frame");
    Apply("Sleep", "0");
    EXPECT_EQ(TextAt("Sleep/Label"), "sleep = 0");
    EXPECT_FALSE(At("SleepLimit"));

    // The limit goes by the name, so the name is entered before the count: 2000000000 becomes 100
    // for "cpu", but 10000 for the template "Cube".
    Enter("Name/Input", "cpu");
    Apply("Count", "2000000000");
    ASSERT_EQ(At<InputField>("Count/Input")->text(), "100") << "every frame spends the whole count";
    EXPECT_EQ(TextAt("CountLimit"), "At most 100 operations a frame, a second's work here");
    EXPECT_THAT(TextAt("State"), testing::EndsWith("(100)"));

    Enter("Name/Input", "Cube");
    Apply("Count", "2000000000");
    EXPECT_EQ(At<InputField>("Count/Input")->text(), "10000");
    EXPECT_EQ(TextAt("CountLimit"), "At most 10000 copies of a template");
    EXPECT_THAT(TextAt("State"), testing::HasSubstr("/256 (10000)\n"));

    Press("CloseDebug");
    const int level = levelIndex();
    // The count of 10000 is still entered at this point, while the sleep went back to 0.
    Playtest::Solve(*driver);
    EXPECT_EQ(levelIndex(), level + 1);
}

} // namespace
} // namespace Marlox
