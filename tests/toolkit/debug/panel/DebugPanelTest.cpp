/*
 * Covers the debug panel itself: opening by corner taps, the pause it holds while shown, the code
 * lock, turning on wide screens, the order of tabs and the binding of page controls. The tests
 * load a panel with chosen modules, simulate taps and presses, then read the panel's state and the
 * shared GameTime. Taps toggle, so what a group of taps does depends on whether the panel was
 * shown before it. Pages come into being when their tab is first shown, so a test must open the
 * panel before looking for their controls.
 */
#include "engine/core/Time.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/toolkit/debug/DebugToolsTest.h"
#include "toolkit/ECSGame/time/GameTime.h"
#include "toolkit/debug/logs/LogsCapturer.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"
#include "toolkit/debug/widgets/PlayPauseView.h"
#include "toolkit/foundation/settings/BuildMode.h"

namespace OrvantaTools::DebugTools {
namespace {

using testing::ElementsAre;

class Panel : public DebugToolsTest {
protected:
    static Ref<DebugPanel> panel() { return DebugPanel::instance(); }

    static std::vector<std::string> TabNames() {
        std::vector<std::string> names;
        for (const Ref<GameObject> tab : panel()->tabView->tabs)
            names.push_back(tab->name());
        return names;
    }

    // The test mode together with a password makes the panel ask for the code 2580 on opening.
    void LoadLocked() {
        BuildModeSettings::instance()->_mode = BuildModeType::Test;
        LoadPanel({"Config"}, {{"password", 2580}});
    }

    // Presses the keypad's on-screen buttons; typing on the keyboard goes through platform.input()
    // instead.
    void KeyIn(std::string_view digits) {
        for (const char digit : digits)
            Press(std::string("Key") + digit);
    }
};

TEST_F(Panel, TogglesWhenTheLastThreeCornerTapsFallWithinTwoRealSeconds) {
    LoadPanel({"Touches"});
    // The taps fall at 0, 1.0, 2.1 and 2.5 seconds. The first three span 2.1 seconds, which is too
    // long, while the last three span 1.5 and open the panel.
    for (const double pause : {1.0, 1.1, 0.4}) {
        TapCorner(1);
        Pass(pause);
    }
    EXPECT_FALSE(panel()->shown());
    TapCorner(1);
    EXPECT_TRUE(panel()->shown());

    // A toggle uses up its taps. If the earlier ones still counted, the first of these two would
    // already close the panel.
    TapCorner(2);
    EXPECT_TRUE(panel()->shown());
    TapCorner(1);
    EXPECT_FALSE(panel()->shown());
    EXPECT_TRUE(panel()->shownRecently());
    Pass(0.2);
    EXPECT_FALSE(panel()->shownRecently());
}

TEST_F(Panel, TheCornersEdgesDoNotCount) {
    LoadPanel({"Touches"});
    // An x of 80 still counts and 81 does not; a y of 817 counts and 816 does not. The accepted
    // point stands last because it leaves the panel open, which would spoil the check of a case
    // after it.
    const std::pair<Vector2, bool> cases[] = {{{81, 900}, false}, {{40, 816}, false}, {{80, 817}, true}};
    for (const auto& [point, opens] : cases) {
        for (int i = 0; i < 3; ++i)
            Tap(point);
        EXPECT_EQ(panel()->shown(), opens) << point.x;
    }
}

TEST_F(Panel, LiftsItsOwnPauseEvenAfterOpeningTwiceButNobodyElses) {
    LoadPanel({"Touches"});
    panel()->OnOpenPressed();
    // The second opening must not add a second pause, since one close has to lift everything the
    // panel holds.
    panel()->OnOpenPressed();
    Frames();
    EXPECT_TRUE(GameTime::paused());
    Press("CloseDebug");
    EXPECT_FALSE(GameTime::paused());

    // This pause comes from the control outside the panel. Neither closing a panel that is already
    // closed nor a full opening and closing by six taps may lift it.
    Press("Control/Stop");
    panel()->OnClosePressed();
    TapCorner(6);
    EXPECT_FALSE(panel()->shown());
    EXPECT_TRUE(GameTime::paused());
    Press("Control/Resume");
    EXPECT_FALSE(GameTime::paused());
}

TEST_F(Panel, AWrongCodeClosesItAndTheRightOneIsAskedOnlyOnce) {
    LoadLocked();
    TapCorner();
    KeyIn("946");
    EXPECT_TRUE(At("Keypad"));
    // The fourth digit decides: 9468 is not 2580, so the panel closes and takes its pause with it.
    // Three digits leave the keypad waiting.
    KeyIn("8");
    EXPECT_FALSE(panel()->shown());
    EXPECT_FALSE(GameTime::paused());

    TapCorner();
    // Buttons and keyboard feed the same code, so 25 pressed and 80 typed make 2580. The typed
    // half needs a frame to be read.
    KeyIn("25");
    platform.input().Type("80");
    Frames();
    EXPECT_TRUE(panel()->shown());
    EXPECT_FALSE(At("Keypad"));

    // Closes and reopens the panel; the accepted code is remembered, so no keypad appears.
    TapCorner(6);
    EXPECT_TRUE(panel()->shown());
    EXPECT_FALSE(At("Keypad"));
}

TEST_F(Panel, TheKeypadCoversEveryControlInBothOrientations) {
    LoadLocked();
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(960, 540)}) {
        platform.display().setSize(size);
        Frames();
        TapCorner();
        const Ref<GameObject> keypad = At("Keypad");
        // Full opacity keeps the page behind the keypad from showing through.
        EXPECT_EQ(keypad->GetComponent<Graphic>()->color().a, 1);
        ASSERT_TRUE(At("PasteBalance"));
        // The frontmost graphic at the centre of a control has to belong to the keypad, otherwise
        // a press could reach the page before the code is entered.
        for (const Ref<Control> control : panel()->debugMenuParent->GetComponentsInChildren<Control>())
            EXPECT_TRUE(Canvases::FrontmostAt(CenterOf(control->gameObject()))
                            ->transform()
                            ->IsChildOf(keypad->transform()))
                << control->name();
        // Cancelling closes the panel without unlocking it, so the next orientation meets the
        // keypad again.
        Press("Keypad/Cancel");
        EXPECT_FALSE(panel()->shown());
    }
}

TEST_F(Panel, TurnsOnceToFillALandscapeScreen) {
    platform.display().setSize({960, 540});
    OpenPages({"Touches"});
    const Ref<RectTransform> rect = At<RectTransform>("Panel");
    // The panel keeps its upright size of 540 by 960 and is turned a quarter, which covers 960 by
    // 540 in world space.
    EXPECT_NEAR(rect->localEulerAngles().z, 90, 0.01);
    EXPECT_EQ(rect->rect().size(), Vector2(540, 960));
    EXPECT_LT(glm::distance(rect->worldRect().size(), Vector2(960, 540)), 0.01);

    // The turn is decided once: reopening on an upright screen leaves the angle at 90.
    platform.display().setSize({540, 960});
    TapCorner(6);
    EXPECT_NEAR(rect->localEulerAngles().z, 90, 0.01);
}

TEST_F(Panel, OrdersTabsAndPagesByPriorityAndMakesPagesWhenFirstShown) {
    LoadPanel({"Ads", "Internet", "Windows", "Logs", "Share", "Touches", "Bonus"},
              {{"disabledModules", {"DEBUG_LOGS"}}});
    EXPECT_THAT(TabNames(), ElementsAre("ECS", "Ads", "common"));
    // The disabled module leaves no trace: it has no page among the headers below, and its
    // capturer is not in the scene either.
    EXPECT_FALSE(Scenes::Find<LogsCapturer>());
    EXPECT_FALSE(Scenes::Find<DebugPanelItemView>(true));

    TapCorner();
    EXPECT_EQ(Scenes::FindAll<DebugPanelItemView>(true).size(), 1u);
    // The common tab is visited twice to show that its pages are not made again; a second set
    // would double the headers. The search skips inactive objects, so pages of the hidden tabs are
    // not listed.
    for (const char* tab : {"commonTabButton", "AdsTabButton", "commonTabButton"})
        Press(tab);
    std::vector<std::string> headers;
    for (const Ref<DebugPanelItemHeader> header : Scenes::FindAll<DebugPanelItemHeader>())
        headers.push_back(header->header->text());
    EXPECT_THAT(headers, ElementsAre("SHARE", "TOUCHES", "WINDOWS", "internet"));
}

// A page with one number input and one toggle for each of three build modes, bound to plain fields
// so that a test can compare controls and values directly.
class BindingPage : public DebugPanelItemView {
public:
    int count = 3;
    BuildModeType mode = BuildModeType::Test;
    Ref<InputField> input;
    std::vector<Ref<Toggle>> modes;

    Place whereToShow() const override { return {"own", ""}; }

protected:
    // The controls must exist before they are bound. The toggles follow the order of the enum's
    // values, so the one at index 1 stands for Test.
    void OnPageCreated() override {
        input = gameObject()->AddComponent<InputField>();
        AddNumberInput<int>(
            input, [this] { return count; }, [this](int value) { count = value; });
        for (int i = 0; i < 3; ++i)
            modes.push_back(gameObject()->AddComponent<Toggle>());
        AddEnumToggles<BuildModeType>([this] { return mode; }, [this](BuildModeType value) { mode = value; },
                                      modes);
    }
};

TEST_F(Panel, APageKeepsItsBoundControlsInStepWithTheirValues) {
    const Ref<BindingPage> page = Spawn<BindingPage>();
    const auto states = [&] {
        return std::vector{page->modes[0]->isOn(), page->modes[1]->isOn(), page->modes[2]->isOn()};
    };
    EXPECT_TRUE(page->wholeTab());
    EXPECT_THAT(states(), ElementsAre(false, true, false));
    // Switching off the chosen toggle is undone, because one mode has to stay chosen.
    page->modes[2]->setIsOn(true);
    page->modes[2]->setIsOn(false);
    EXPECT_EQ(page->mode, BuildModeType::Release);
    EXPECT_THAT(states(), ElementsAre(false, false, true));

    // Just -12 is taken. A lone minus, a fraction and a number too large for an int leave the
    // count as it was, though the field keeps the last text.
    for (const char* text : {"-12", "-", "", "1.5", "99999999999"})
        page->input->setText(text);
    EXPECT_EQ(page->count, -12);
    // Enabling the page again writes the value back into the field and so replaces the rejected
    // text.
    page->setEnabled(false);
    page->setEnabled(true);
    EXPECT_EQ(page->input->text(), "-12");
}

TEST_F(Panel, TheStopKeyTogglesThePause) {
    LoadPanel({}, Json::object(), R"({"components": {"DebugStopTime": {}}})");
    PressKey(Key::Space);
    EXPECT_TRUE(GameTime::paused());
    PressKey(Key::Space);
    EXPECT_FALSE(GameTime::paused());
}

} // namespace
} // namespace OrvantaTools::DebugTools
