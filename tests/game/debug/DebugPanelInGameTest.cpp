/*
 * Uses the debug panel inside the running game and checks that its buttons and fields act on the
 * game itself. The tests open a tab with taps, press or type there, and read the config, level,
 * coins or theme that should have changed. The parameterised test goes further and plays a level
 * after extreme input.
 */
#include "engine/render/camera/Camera.h"
#include "game/board/GameConfig.h"
#include "game/look/MarloxGeneralConfig.h"
#include "game/look/ThemeSet.h"
#include "tests/game/GameTest.h"
#include "tests/support/DebugPanelHands.h"
#include "toolkit/debug/config/ConfigDebugView.h"
#include "toolkit/debug/panel/DebugPanel.h"
#include "toolkit/debug/performance/budget/DebugPerformanceSettings.h"
#include "toolkit/debug/performance/budget/PerformanceTemplate.h"

namespace Marlox {
namespace {

using namespace DebugTools;

class DebugPanelInGame : public DebugPanelHands<GameTest> {
protected:
    void Open(const std::string& tab) {
        TapCorner();
        // The keypad is answered only if it is shown, so Open works whether or not the panel asks
        // for it.
        if (At("Keypad"))
            for (const char* key : {"Key9", "Key4", "Key6", "Key8"})
                Press(key);
        Press(tab + "TabButton");
    }

    void OpenBoardSettings() {
        Open("Config");
        Press(GameConfig::instance()->tabName() + "TabButton");
    }
};

TEST_F(DebugPanelInGame, ABoardSettingActsAndItsSaveIsAppliedInADevelopBuildOnly) {
    const bool wasOrthographic = Camera::main()->orthographic();
    OpenBoardSettings();
    Press("cameraIsOrtho/Switch");
    Press("SaveBalance");
    Press("CloseDebug");
    EXPECT_NE(Camera::main()->orthographic(), wasOrthographic);

    Relaunch();
    // This start does not apply the save, but the save survives it: the later start in Develop
    // mode takes it up without a new press.
    EXPECT_EQ(GameConfig::instance()->cameraIsOrtho, wasOrthographic);
    WriteContent("settings/BuildModeSettings.json", R"({"_mode": "Develop"})");
    Relaunch();
    EXPECT_NE(GameConfig::instance()->cameraIsOrtho, wasOrthographic);
}

TEST_F(DebugPanelInGame, JumpsToALevelMultipliesTheCoinsAndResetsTheWorld) {
    Open("ECS");
    Press("Location7");
    Press("MoreMoney");
    Press("MoreMoney");
    EXPECT_EQ(levels()->currLocationInd(), 7);
    EXPECT_FALSE(At<Button>("Location7")->interactable());
    EXPECT_TRUE(At<Button>("Location0")->interactable());
    // A purse of 0 would stay at 0 under multiplication alone, so the first press has to put
    // something in.
    EXPECT_EQ(coins(), 10);

    Press("ResetWorld");
    Press("CloseDebug");
    Pass(1);
    EXPECT_EQ(levels()->currLocationInd(), 0);
    EXPECT_EQ(coins(), 0);
}

TEST_F(DebugPanelInGame, StepsRoundTheCamerasAndSwitchesTheTheme) {
    Open("HC");
    Press("PreviousCamera");
    EXPECT_EQ(TextAt("Camera/Index"), "4");
    // Five cameras wrap round, so the step back from 0 gave 4. 2147483647 % 5 is 2, so the next
    // one is 3; adding 1 to the raw index first would overflow int.
    MarloxGeneralConfig::instance()->CameraIndex = std::numeric_limits<int>::max();
    Press("NextCamera");
    EXPECT_EQ(TextAt("Camera/Index"), "3");

    Press("BaseHCTabButton");
    for (const int theme : {1, 0}) {
        Press(fmt::format("Theme{}", theme));
        EXPECT_EQ(BaseHC::ThemeSet::ThemeSet::activeSet(), theme);
    }
}

TEST_F(DebugPanelInGame, SimulatesCubesAndTakesThemAwayAgain) {
    DebugPerformanceLocalSettings::instance()->cpuSpeed = 1000;
    Open("Performance");
    Enter("Name/Input", "Cube");
    for (const int count : {12, 0}) {
        Enter("Count/Input", std::to_string(count));
        Press("Count/Set");
        EXPECT_EQ(PerformanceTemplate::GetCount("Cube"), count);
    }
}

class AnyTypedNumber : public DebugPanelInGame, public testing::WithParamInterface<const char*> {};

TEST_P(AnyTypedNumber, LeavesTheGameRunning) {
    OpenBoardSettings();
    const Ref<ConfigDebugView> page = ConfigDebugView::instance();
    // The event is raised on each field directly, so the text reaches the handlers without taps or
    // typing.
    for (const Ref<InputField> input : page->GetComponentsInChildren<InputField>(true))
        input->onEndEdit.Raise(GetParam());
    // Switched on after the numbers, so features that were off also have to run on them when the
    // level is played.
    for (const Ref<Toggle> toggle : page->GetComponentsInChildren<Toggle>(true))
        toggle->setIsOn(true);
    Press("CloseDebug");

    StartPlay();
    Pass(3);
    Swipe({200, 480}, {340, 480});
    Pass(2);
    PressKey(Key::W);
    Pass(6);
    // The level must still reach its win, so a game that merely keeps drawing frames is not
    // enough.
    EXPECT_EQ(levels()->currLocationInd(), 1);
}

// The values are zero, a negative, both ends of int, one close to the largest float and one that
// is not a number.
INSTANTIATE_TEST_SUITE_P(DebugPanelInGame, AnyTypedNumber,
                         testing::Values("0", "-3", "2147483647", "-2147483648", "3e38", "NaN"));

} // namespace
} // namespace Marlox
