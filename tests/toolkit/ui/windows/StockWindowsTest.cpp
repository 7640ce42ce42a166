/*
 * Opens the ready-made settings, consent and rating windows and works their buttons as a player
 * would. Every test starts from a gear button that opens the settings and a manager that holds the
 * windows. Settings objects are changed in place, and the tests check what the windows take from
 * them. Effects are read from the recorded shell, the screen and the haptics switch.
 */
#include "engine/platform/Screen.h"
#include "tests/toolkit/ui/UITest.h"
#include "toolkit/ui/consent/GDPRView.h"
#include "toolkit/ui/haptics/Haptic.h"
#include "toolkit/ui/rating/RateAppAdvancedSettings.h"
#include "toolkit/ui/rating/RateAppButton.h"
#include "toolkit/ui/settings/HighFPSSettingsView.h"
#include "toolkit/ui/settings/SettingsCustomization.h"

namespace OrvantaTools::UI {
namespace {

using testing::ElementsAre;

// The link expected from both the rate button and the rating window.
constexpr const char* storePage = "market://details?id=com.orvanta.marlox";

class StockWindows : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadUI(
            R"({"name": "Gear", "template": "ui/IconButton", "components": {"OpenSettings": {"button": "."}}},
                  {"name": "Manager", "components": {"Windows": {}}})");
    }
};

TEST_F(StockWindows, SettingsOpenOnceAndTakeOnlyTheStylesThatAreSet) {
    const Ref<Sprite> heart = Resources::Load<Sprite>("icons/heart");
    const Ref<Font> font = Resources::Load<Font>("Medium");
    // The styles are set before the first tap, since the window is made when it is first opened.
    SettingsWindow::settings()->starsPic = heart;
    SettingsWindow::settings()->captionFont = font;
    for (int i = 0; i < 2; ++i) {
        TapOn("Gear");
        EXPECT_TRUE(Windows::anyShown());
        TapOn("Close");
        EXPECT_FALSE(Windows::anyShown());
    }

    // Hidden windows are counted as well, so the second opening must have reused the first window.
    EXPECT_EQ(Scenes::FindAll<SettingsWindow>(true).size(), 1u);
    const SettingsCustomization& parts = *First<SettingsCustomization>();
    EXPECT_EQ(parts.stars.back()->sprite(), heart);
    EXPECT_EQ(parts.captions.back()->font, font);
    // The header's font and the cross have no style set, so they keep what the window came with.
    EXPECT_NE(parts.header->font, font);
    EXPECT_EQ(parts.cross->sprite()->name(), "icons/close");
}

TEST_F(StockWindows, SwitchesShowAndFlipTheirValues) {
    platform.device().facts.system = OperatingSystem::IOS;
    // A rate of 45 is shown as off, because it is neither of the switch's own values. Switching on
    // sets 60 and switching off sets 30, so the starting 45 does not come back.
    Screen::setTargetFrameRate(45);
    TapOn("Gear");
    const Ref<ToggleView> view = First<Audio::HighFPSSettingsView>();
    std::vector<bool> changes;
    view->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    EXPECT_TRUE(view->offParent->activeSelf() && !view->onParent->activeSelf());

    TapOn(view);
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    EXPECT_TRUE(view->onParent->activeSelf() && !view->offParent->activeSelf());
    TapOn(view);
    EXPECT_EQ(Screen::targetFrameRate(), 30);
    EXPECT_THAT(changes, ElementsAre(true, false));

    EXPECT_TRUE(Haptic::on());
    TapOn("Haptics");
    EXPECT_FALSE(Haptic::on());
}

TEST_F(StockWindows, TheRateButtonOpensTheStoreBeforeItTellsAnyone) {
    TapOn("Gear");
    std::vector<std::string> openedByThen;
    // The handler copies the list of opened pages when it is called. It can only contain the store
    // page if the store was opened before the event was raised.
    First<RateAppButton>()->onPressed.Subscribe([&] { openedByThen = platform.shell().openedUrls; });
    TapOn(First<RateAppButton>()->button);
    EXPECT_THAT(openedByThen, ElementsAre(storePage));
}

TEST_F(StockWindows, ConsentLinksAreAndroidsOnlyThereAndOnlyWhenSet) {
    GDPRSettings& settings = *GDPRView::settings();
    Window::Show(settings.window.prefab);
    Frames();
    // The links are filled in with the window already open, so each has to be read when its button
    // is tapped.
    settings.iOSTermsOfUseURL = "ios-terms";
    settings.iOSPrivacyPolicyURL = "ios-privacy";
    settings.androidTermsOfUseURL = "android-terms";
    settings.androidPrivacyPolicyURL = "android-privacy";

    for (const OperatingSystem system : {OperatingSystem::IOS, OperatingSystem::Android}) {
        platform.device().facts.system = system;
        TapOn("TermsOfUse");
        TapOn("PrivacyPolicy");
    }
    // With the Android link empty, the same tap on Android falls back to the iOS link, which gives
    // the fifth entry.
    settings.androidTermsOfUseURL.clear();
    TapOn("TermsOfUse");
    EXPECT_THAT(platform.shell().openedUrls,
                ElementsAre("ios-terms", "ios-privacy", "android-terms", "android-privacy", "ios-terms"));
    TapOn("Ok");
    EXPECT_FALSE(Windows::anyShown());
}

TEST_F(StockWindows, TheRatingWindowsCanBeLeft) {
    const RateAppAdvancedSettings& settings = *RateAppAdvancedSettings::instance();
    for (const char* button : {"Cancel", "Ok"}) {
        Window::Show(settings.doYouLikeWindow.prefab);
        Frames();
        TapOn(button);
        EXPECT_FALSE(Windows::anyShown());
    }
    // Both buttons closed the window, but a single page was opened: Cancel must not lead to the
    // store.
    EXPECT_THAT(platform.shell().openedUrls, ElementsAre(storePage));

    Window::Show(settings.messageToDevelopersWindow.prefab);
    Frames();
    // The message is left as it is, and Ok still has to close the window.
    TapOn("Ok");
    EXPECT_FALSE(Windows::anyShown());
}

} // namespace

} // namespace OrvantaTools::UI
