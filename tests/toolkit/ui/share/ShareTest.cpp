/*
 * Shares text through the system's share sheet, through a button that appends a store link, and
 * through a pop-up that imitates the sheet. The recorded shell collects what would have been
 * shared. Only the imitation reports back whether the player confirmed, and it does so after the
 * pop-up has closed.
 */
#include "engine/ui/events/EventSystem.h"
#include "tests/support/EngineTest.h"
#include "toolkit/foundation/FoundationTypes.h"
#include "toolkit/ui/UITypes.h"
#include "toolkit/ui/popups/ShareNativeWindow.h"
#include "toolkit/ui/share/ShareButton.h"
#include "toolkit/ui/share/ShareManager.h"

namespace OrvantaTools {
namespace {

using testing::ElementsAre;
using Shared = RecordedShell::Shared;

class Sharing : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override {
        AddFoundationTypes(module);
        AddUITypes(module);
    }
};

TEST_F(Sharing, TheButtonAddsTheLinkOfTheRunningSystemsStore) {
    WriteContent("settings/ShareSettings.json", R"({"gameNameIOS": "Marlox - Cubes 2.0"})");
    WriteContent("settings/OVTSettings.json", R"({"appleAppId": "42"})");
    LoadObjects(
        R"({"rect": {}, "components": {"Canvas": {}, "EventSystem": {}}, "children": [{"name": "Share", "components": {
        "Image": {}, "Button": {}, "ShareButton": {"title": "Tell", "text": "Play!"}}}]})");
    Frames();

    TapOn("Share");
    // The system is switched between taps on the same button, so the link has to be chosen at the
    // moment of the tap.
    platform.device().facts.system = OperatingSystem::Android;
    TapOn("Share");
    Scenes::Find<ShareButton>()->addGameLink = false;
    TapOn("Share");
    EXPECT_THAT(
        platform.shell().shared,
        ElementsAre(Shared{"Play!\nhttps://apps.apple.com/us/app/Marlox-Cubes-2-0/id42", "Tell"},
                    Shared{"Play!\nhttps://play.google.com/store/apps/details?id=com.orvanta.marlox", "Tell"},
                    Shared{"Play!", "Tell"}));
}

TEST_F(Sharing, TheShareSheetNeverAnswers) {
    // The callback fails the test if it is ever called, and the omitted title arrives as an empty
    // string.
    ShareManager::Share("Text", [](bool) { ADD_FAILURE(); });
    Frames(2);
    EXPECT_THAT(platform.shell().shared, ElementsAre(Shared{"Text", ""}));
}

TEST_F(Sharing, TheLookAlikeAnswersOnceItHasClosed) {
    Spawn<EventSystem>();
    std::vector<bool> answers;
    // Pointers to members let the same steps run once for each button of the pop-up.
    for (const auto button : {&Share::ShareNativeWindow::okButton, &Share::ShareNativeWindow::cancelButton}) {
        ShareManager::ShowEmulation("Text", "Title", [&](bool confirmed) { answers.push_back(confirmed); });
        Pass(1);
        const auto popUp = Scenes::Find<Share::ShareNativeWindow>();
        EXPECT_EQ(popUp->title->text(), "Title");
        TapOn((*popUp).*button);
        Frames(2);
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
}

} // namespace
} // namespace OrvantaTools
