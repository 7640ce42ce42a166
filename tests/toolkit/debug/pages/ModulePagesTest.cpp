/*
 * Opens pages of the debug panel, works their controls by object name and checks what arrives in
 * the engine, the settings or the recorded platform services. The fixture is DebugToolsTest under
 * another name. A page has to be opened before its controls can be pressed, and closing the panel
 * can itself be a step that matters, as for the time speed.
 */
#include "engine/core/Time.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/toolkit/debug/DebugToolsTest.h"
#include "toolkit/foundation/settings/BuildMode.h"
#include "toolkit/foundation/settings/OVTSettings.h"
#include "toolkit/ui/haptics/Haptic.h"

namespace OrvantaTools::DebugTools {
namespace {

using ModulePages = DebugToolsTest;

TEST_F(ModulePages, APageThatIsShownManyTimesBindsItsControlsOnce) {
    OpenPages({"BuildModes", "Internet", "Share", "Haptics", "EditorTools"});
    const int handlers = Subscription::HeldCount();
    // Three corner taps toggle the panel, so twelve close and reopen it twice. A page that
    // subscribed again on being shown would raise the held count.
    TapCorner(12);
    EXPECT_TRUE(At("Delay"));
    EXPECT_EQ(Subscription::HeldCount(), handlers);
}

TEST_F(ModulePages, ANewBuildModeIsMarkedAndLocksTheNextOpening) {
    OpenPages({"BuildModes"});
    Press("Release");
    EXPECT_TRUE(BuildMode::release());
    EXPECT_TRUE(At("Release/Mark")->activeSelf());
    EXPECT_FALSE(At("Develop/Mark")->activeSelf() || At("Test/Mark")->activeSelf());
    // Six taps close the panel and open it again, and this opening is the first to find the
    // release mode.
    TapCorner(6);
    EXPECT_TRUE(At("Keypad"));
}

TEST_F(ModulePages, TheTimeSpeedWaitsForThePauseToEndAndTheControlsSwitchIsStored) {
    OpenPages({"GameTime"});
    Press("x8");
    // The open panel holds the game paused, so the chosen 8 must wait until the panel closes.
    EXPECT_EQ(Time::timeScale(), 0);
    Press("ShowPause/Switch");
    Press("CloseDebug");
    EXPECT_EQ(Time::timeScale(), 8);
    EXPECT_FALSE(At("Control"));

    Restart();
    LoadPanel({"GameTime"});
    EXPECT_FALSE(At("Control"));
}

TEST_F(ModulePages, TheServicePagesReachTheirServices) {
    platform.device().facts.system = OperatingSystem::IOS;
    OpenPages({"Internet", "Share", "Haptics"});

    EXPECT_EQ(At<InputField>("Delay/Input")->text(), "0.5");
    Enter("Delay/Input", "1.5");
    // Text that is not a number leaves the last valid delay, 1.5, in the settings.
    At<InputField>("Delay/Input")->setText("soon");
    EXPECT_EQ(OVTSettings::instance()->simulatedInternetDelay, 1.5f);

    Enter("Title/Input", "Look");
    Enter("Text/Input", "at this");
    Press("ShareText");
    EXPECT_THAT(platform.shell().shared, testing::ElementsAre(RecordedShell::Shared{"at this", "Look"}));

    Press("Heavy");
    Press("On/Switch");
    Press("Light");
    EXPECT_FALSE(Haptic::on());
    // The one impact is from Heavy; Light came after the switch went off.
    EXPECT_EQ(platform.haptics().impacts.size(), 1u);
}

} // namespace
} // namespace OrvantaTools::DebugTools
