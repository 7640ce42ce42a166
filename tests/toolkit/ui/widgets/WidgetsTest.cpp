/*
 * Drives the stock widgets by taps, held fingers and passing time: tabs, radio buttons, a button
 * that scales and vibrates, and a multiplier badge. The layouts are built from JSON and the tests
 * then read the state of the live components. Several checks depend on the frame length, because
 * scaling and hiding advance frame by frame. Player actions and calls from code are kept apart,
 * since the radio buttons report only the former.
 */
#include "engine/ui/graphics/Text.h"
#include "tests/toolkit/ui/UITest.h"
#include "toolkit/ui/widgets/MultiplierButtonView.h"
#include "toolkit/ui/widgets/OVTButton.h"
#include "toolkit/ui/widgets/RadioButtons.h"
#include "toolkit/ui/widgets/TabView.h"

namespace OrvantaTools::UI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Widgets : public UITest {
protected:
    static void AddTabs(int count) {
        // The page name also gives its button a name and a label: Page4 gets the button
        // Page4TabButton with the text "Page4".
        for (int i = 0; i < count; ++i)
            First<TabView>()->AddTab(fmt::format("Page{}", i), GameObject::Create(""),
                                     Resources::Load<Button>("ui/SmallButton"));
    }
};

TEST_F(Widgets, TabsFillTheirLinesInOrderAndShowOnePage) {
    LoadUI(R"({"components": {"TabView": {"tabButtonLines": ["A", "B", "C"]}}, "children": [
        {"name": "A", "rect": {"position": [0, 60], "size": [500, 50]}, "components": {"HorizontalLayoutGroup": {}}},
        {"name": "B", "rect": {"position": [0, 0], "size": [500, 50]}, "components": {"HorizontalLayoutGroup": {}}},
        {"name": "C", "rect": {"position": [0, -60], "size": [500, 50]}, "components": {"HorizontalLayoutGroup": {}}}]})");
    const Ref<TabView> view = First<TabView>();
    AddTabs(7);
    Frames();
    std::string lines;
    for (const Ref<Button> button : view->tabButtons)
        lines += button->transform()->parent()->name();
    // Seven tabs on three lines need three to a line, rounded up, so the last line gets the one
    // that is left.
    EXPECT_EQ(lines, "AAABBBC");
    EXPECT_EQ(Named("Page4TabButton")->GetComponentInChildren<Text>()->text(), "Page4");

    TapOn("Page4TabButton");
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(view->tabs[i]->activeSelf(), i == 4);
        // The button of the open page is not interactable; the others stay available.
        EXPECT_EQ(view->tabButtons[i]->interactable(), i != 4);
    }
    // Seven is one past the last index. No page matches it, so the open page is hidden and nothing
    // replaces it.
    view->SetShownTab(7);
    EXPECT_FALSE(Named("Page4")->activeSelf());

    view->Clear();
    Frames();
    // Clearing removes the buttons but leaves the pages and the lines that held them.
    EXPECT_FALSE(First<Button>());
    EXPECT_TRUE(Named("Page4") && Named("C"));
}

TEST_F(Widgets, TabsWithoutLinesSitUnderTheViewAndEachButtonNeedsAPage) {
    // The view starts inactive so that both tabs exist by the time it is activated and applies its
    // start index of 1.
    LoadUI(R"({"name": "Tabs", "active": false, "components": {"TabView": {"startTabInd": 1}}})");
    AddTabs(2);
    Named("Tabs")->SetActive(true);
    EXPECT_EQ(Named("Tabs")->transform()->childCount(), 2);
    EXPECT_TRUE(Named("Page1")->activeSelf() && !Named("Page0")->activeSelf());

    // There are now two buttons for one page. Even the valid index 0 throws, because showing a tab
    // goes through every button and its page.
    First<TabView>()->tabs.pop_back();
    EXPECT_THROW(First<TabView>()->SetShownTab(0), OutOfRangeError);
}

TEST_F(Widgets, RadioButtonsKeepAtMostOneOnAndTellOnlyOfThePlayersChanges) {
    LoadUI(R"({"components": {"RadioButtons": {"toggles": ["A", "B"]}}, "children": [
        {"name": "A", "template": "ui/Checkbox", "components": {"Toggle": {"isOn": true}}},
        {"name": "B", "template": "ui/Checkbox", "rect": {"position": [0, -100]}}]})");
    const Ref<RadioButtons> radio = First<RadioButtons>();
    const auto states = [&] { return std::pair(radio->toggles[0]->isOn(), radio->toggles[1]->isOn()); };
    std::vector<int> told;
    radio->onToggleIndChanged.Subscribe([&](int index) { told.push_back(index); });
    // A is switched on in the layout, yet nothing is on after loading.
    EXPECT_EQ(states(), std::pair(false, false));

    radio->setOnToggleInd(0);
    EXPECT_EQ(states(), std::pair(true, false));
    TapOn("B");
    EXPECT_EQ(states(), std::pair(false, true));
    TapOn("B");
    EXPECT_EQ(states(), std::pair(false, false));
    // Setting the index from code is not reported. The tap on B gives 1, and tapping it again
    // gives -1 for none.
    EXPECT_THAT(told, ElementsAre(1, -1));
}

TEST_F(Widgets, AButtonGrowsWhileHeldAndVibratesOnItsClick) {
    platform.device().facts.system = OperatingSystem::IOS;
    LoadUI(R"({"template": "ui/Button", "components": {"ButtonScale": {}, "OVTButton": {"haptic": true}}})");
    const Ref<Transform> button = Named("Button")->transform();
    // This is the centre of the 540 by 960 screen, where the button sits.
    platform.input().FingerDown(0, {270, 480});
    Frames();
    // The scale grows by 5 a second, so one frame adds 5/60. The limit of 1.2 is reached in the
    // third frame, and the way back takes three frames too.
    EXPECT_FLOAT_EQ(button->localScale().x, 1 + 5 / 60.f);
    Frames(5);
    EXPECT_EQ(button->localScale(), Vector3(1.2f));
    platform.input().FingerUp(0);
    Frames(3);
    EXPECT_EQ(button->localScale(), Vector3(1));
    EXPECT_EQ(platform.haptics().impacts.size(), 1u);

    First<OVTButton>()->sound = Resources::Load<AudioClip>("win");
    TapOn(button);
    // The missing audio is reported as a fault, but the click must still vibrate.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("audio is not enabled")));
    EXPECT_EQ(platform.haptics().impacts.size(), 2u);
}

TEST_F(Widgets, TheMultiplierBadgeStaysForItsHidingClipUnlessShownAgain) {
    WriteContent("animations/Badge.json", R"({
        "states": [{"name": "Idle"}, {"name": "In", "clip": "TouchAppear"}, {"name": "Out", "clip": "TouchDisappear"}],
        "transitions": [{"to": "In", "trigger": "activate"}, {"to": "Out", "trigger": "deactivate"}]})");
    LoadUI(R"({"name": "Badge", "children": [{"name": "Label", "template": "ui/Label"}], "components": {
        "Image": {}, "Animator": {"controller": "Badge"},
        "MultiplierButtonView": {"animator": ".", "deactivationClip": "TouchDisappear", "multiplier": "Label",
                                 "remainingTimeFill": "."}}})");
    const Ref<MultiplierButtonView> badge = First<MultiplierButtonView>();
    // The badge has never been shown, so there is no hiding clip to wait for and it is switched
    // off at once.
    badge->UpdateView(false, 0, 0, 0);
    EXPECT_FALSE(Named("Badge")->activeSelf());

    badge->UpdateView(true, 2.5, 1, 4);
    EXPECT_EQ(badge->animator->stateName(), "In");
    // Halves are rounded to the even number: 2.5 gives x2, and 3.5 below gives x4.
    EXPECT_EQ(badge->multiplier->text(), "x2");
    EXPECT_EQ(badge->remainingTimeFill->fillAmount(), 0.25f);

    badge->UpdateView(false, 0, 0, 0);
    Frames();
    // The badge is shown again one frame into its hiding and has to carry the new multiplier.
    badge->UpdateView(true, 3.5, 1, 4);
    Pass(1);
    EXPECT_EQ(badge->multiplier->text(), "x4");

    badge->UpdateView(false, 0, 0, 0);
    Pass(badge->deactivationDuraton() - 0.05);
    // Asking again 0.05 s before the clip ends must not start the wait over. Another 0.1 s is then
    // enough to pass the end and switch the badge off.
    badge->UpdateView(false, 0, 0, 0);
    EXPECT_EQ(badge->animator->stateName(), "Out");
    EXPECT_TRUE(Named("Badge")->activeSelf());
    Pass(0.1);
    EXPECT_FALSE(Named("Badge")->activeSelf());
}

} // namespace

} // namespace OrvantaTools::UI
