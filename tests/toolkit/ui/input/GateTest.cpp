/*
 * Covers the global gate that blocks presses and the search for interface objects under the
 * fingers. Both depend on the event system: the gate takes it away while closed, and the search
 * finds nothing without it.
 */
#include "engine/ui/controls/Button.h"
#include "tests/toolkit/ui/UITest.h"
#include "toolkit/ui/input/UI.h"
#include "toolkit/ui/input/UIUnderPos.h"

namespace OrvantaTools::UI {
namespace {

using testing::ElementsAre;

class UIInput : public UITest {
protected:
    /// Loads a scene of one button.
    void LoadButton() {
        LoadUI(R"({"template": "ui/Button"})");
        First<Button>()->onClick.Subscribe([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(UIInput, TheGateBlocksPressesUntilItOpensAndOutlastsItsScene) {
    LoadButton();
    // Opening a gate that is already open must not create its helper object.
    UI::setPressEnabled(true);
    EXPECT_FALSE(Named("UI"));

    UI::setPressEnabled(false);
    Frames();
    TapOn("Button");
    EXPECT_EQ(clicks, 0);

    // Loading a new scene leaves the gate closed, as its state does not belong to the scene.
    LoadButton();
    EXPECT_FALSE(UI::pressEnabled());
    UI::setPressEnabled(true);
    // The delay keeps the gate closed for three frames: after two there is still no current event
    // system, and the third brings it back.
    UI::DelayPressing(3);
    Frames(2);
    EXPECT_FALSE(EventSystem::current());
    Frames();
    TapOn("Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInput, WhatIsUnderTheFingersIsListedForEachExceptTheWorldsUI) {
    platform.device().facts.system = OperatingSystem::Android;
    LoadUI(R"({"template": "ui/Dim"}, {"template": "ui/Button"})");
    const Ref<UIUnderPos> under = Spawn<UIUnderPos>();
    EXPECT_FALSE(under->FingersAboveUI());

    platform.input().FingerDown(0, {270, 480});
    platform.input().FingerDown(1, {10, 10});
    Frames();
    std::vector<std::string> names;
    under->IterateUIUnderFingers([&](Ref<GameObject> hit) { names.push_back(hit->name()); });
    // The first finger hits the button and the dimmer behind it, front first; the second adds the
    // dimmer again.
    EXPECT_THAT(names, ElementsAre("Button", "Dim", "Dim"));

    under->rootOfWorld = First<Canvas>();
    // The answer is worked out once a frame, so the new root counts from the next frame on.
    EXPECT_TRUE(under->FingersAboveUI());
    Frames();
    EXPECT_FALSE(under->FingersAboveUI());

    under->rootOfWorld = nullptr;
    Destroy(Named("Events"));
    Frames();
    EXPECT_FALSE(under->FingersAboveUI());
}

} // namespace

} // namespace OrvantaTools::UI
