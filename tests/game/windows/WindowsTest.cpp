/*
 * Tests the windows around the level: menu, settings, loss, rating and offer dialogs, the debug
 * bar, the gameplay stub and the window stack. The tests send touches or button presses to the
 * running game and read visibility, level state or stored data, while the stack test works on a
 * bare WindowStack. A window is kept and shown again, so a reference taken early still serves at a
 * later showing.
 */
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/ui/graphics/Image.h"
#include "game/flow/MarloxRateAppController.h"
#include "game/skins/shop/MarloxSkinsWindow.h"
#include "game/windows/CoreDebugButtons.h"
#include "game/windows/CoreGameStub.h"
#include "game/windows/MarloxLoseLevelWindow.h"
#include "game/windows/MarloxMainMenuWindow.h"
#include "game/windows/MarloxOfferWindow.h"
#include "game/windows/MarloxRateUsWindow.h"
#include "game/windows/MarloxSetingsWindow.h"
#include "game/windows/WindowStack.h"
#include "game/windows/win/MarloxWinLevelWindow.h"
#include "tests/game/GameTest.h"
#include "tests/game/HeldAds.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ui/haptics/Haptic.h"

namespace Marlox::UI {
namespace {

using testing::ElementsAre;

constexpr Vector2 onLevel{270, 480};

class GameWindows : public GameTest {
protected:
    // Half a second lets the window appear before it is used; the handler receives the parameter
    // with which the window closes.
    template <class T>
    Ref<T> Open(MarloxWindow::CloseHandler onClose = {}) {
        MarloxWindows::instance()->Show<T>(std::move(onClose));
        Pass(0.5);
        return window<T>();
    }
};

TEST_F(GameWindows, TheMenuStartsPlayOnlyOnAFreshTouchOutsideTheUI) {
    Push(window<MarloxMainMenuWindow>()->_skinsButton);
    const auto shop = Await<MarloxSkinsWindow>();
    Tap(onLevel);
    // This finger goes down while the shop is open and stays down into the menu, where it must not
    // count as a start.
    platform.input().FingerDown(1, {4, 4});
    Push(shop->_closeButton);
    const auto menu = Await<MarloxMainMenuWindow>();
    Pass(0.5);
    EXPECT_FALSE(levels()->isPlaying()) << "a finger that was down before";

    platform.input().FingerUp(1);
    Frames();
    platform.input().FingerDown(1, CenterOf(menu->_skinsButton->gameObject()));
    Frames();
    platform.input().FingerDown(2, onLevel);
    Frames(2);
    EXPECT_FALSE(levels()->isPlaying()) << "a second finger while the first is on a button";

    // Two fingers are down now. Once the first leaves the button for the level, play starts
    // without a new touch.
    platform.input().FingerMove(1, onLevel);
    Frames();
    EXPECT_TRUE(levels()->isPlaying());
    EXPECT_FALSE(Visible(menu));
}

TEST_F(GameWindows, AStandInPassesItsPressToThePlayButton) {
    const auto menu = window<MarloxMainMenuWindow>();
    const auto button = Instantiate(Resources::Load<Button>("ui/Button"), menu->transform());
    menu->SetPlayButton(button);
    const auto area = GameObject::CreateRect("Area", menu->transform());
    // The object is inactive while it is put together, so `playButton` is set before
    // PointerDownTransfer becomes active and the button's own raycast target is turned off.
    area->SetActive(false);
    area->AddComponent<Image>();
    area->AddComponent<PointerDownTransfer>()->playButton = button;
    area->SetActive(true);
    EXPECT_FALSE(button->targetGraphic->raycastTarget);
    platform.input().FingerDown(0, CenterOf(area));
    Frames();
    EXPECT_TRUE(levels()->isPlaying());
}

TEST_F(GameWindows, NothingOnTheScreenMovesWhileThePlayerThinks) {
    StartPlay();
    MarloxCoreGameManager::instance()->TryStopTutorial();
    Pass(3);
    const OverlayList before = Rendering::drawList().overlay;
    Pass(0.7);
    // Without this check two empty lists would be equal and the comparison would prove nothing.
    EXPECT_FALSE(before.quads.empty());
    EXPECT_TRUE(Rendering::drawList().overlay == before);
}

TEST_F(GameWindows, TheSettingsPauseTheGameHoweverTheyAreHidden) {
    platform.device().facts.system = OperatingSystem::IOS;
    TapOn("SettingsButton");
    const auto settings = Await<MarloxSetingsWindow>();
    Pass(0.5);
    EXPECT_TRUE(root()->paused());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Haptic::on());
    TapOn("HapticsSwitch");
    EXPECT_FALSE(Haptic::on());
    // A tap beside the dialog and the press on its close button must both stop there; reaching the
    // menu, either could start the level.
    Tap({20, 480});
    TapOn("CloseButton");
    Frames(2);
    EXPECT_FALSE(root()->paused());
    EXPECT_TRUE(Visible(window<MarloxMainMenuWindow>())) << "no touch may reach the level";

    Open<MarloxSetingsWindow>();
    Press(Key::D);
    EXPECT_FALSE(Visible(settings));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GameWindows, BothWaysOutOfALossShowTheSameLevel) {
    const auto ads = Spawn<HeldAds>();
    const auto lose = window<MarloxLoseLevelWindow>();
    for (const bool skips : {true, false}) {
        StartPlay();
        MarloxCoreGameManager::instance()->DoLose();
        Await<MarloxLoseLevelWindow>();
        EXPECT_EQ(lose->_shownTextLabel->text(), "Level 1 Failed!");
        EXPECT_FALSE(Visible(lose->_restartBtn));
        // Two presses make one request. An advertisement that was not watched leaves the window
        // open, so the second round goes on with the restart button.
        Push(lose->_skipButton);
        Push(lose->_skipButton);
        ads->Answer(skips);
        if (!skips)
            Push(lose->_restartBtn);
        EXPECT_EQ(Await<MarloxMainMenuWindow>()->levelText->text(), "Level 1");
        EXPECT_EQ(lose->CloseParameter(), skips ? "skip" : "restart");
        Pass(2);
    }
    EXPECT_EQ(ads->requests.size(), 2) << "a second press during an advertisement does nothing";
}

TEST_F(GameWindows, OnlyTheRatingOnShowIsSent) {
    const auto showTimes = [] { return ECSUtils::GetSingleComponentData<RateAppData>().showTimes; };
    const auto dialog = Open<MarloxRateUsWindow>();
    TapOn(dialog->stars[4]);
    dialog->Close("later");
    EXPECT_EQ(showTimes(), 1);

    Open<MarloxRateUsWindow>();
    // The five stars of the first showing are forgotten, so a press without a new choice brings up
    // the hint.
    Push(dialog->rateButton);
    EXPECT_TRUE(Visible(dialog->hintText));
    TapOn(dialog->stars[2]);
    EXPECT_TRUE(Visible(dialog->stars[2]->ActiveStar));
    EXPECT_FALSE(Visible(dialog->stars[3]->ActiveStar));
    Push(dialog->rateButton);
    EXPECT_FALSE(Visible(dialog));
    EXPECT_EQ(showTimes(), 3);
    // Three stars (index 2) open no address; five stars (index 4) later open one.
    EXPECT_TRUE(platform.shell().openedUrls.empty());

    Open<MarloxRateUsWindow>();
    TapOn(dialog->stars[4]);
    Push(dialog->rateButton);
    EXPECT_EQ(platform.shell().openedUrls.size(), 1);
}

TEST_F(GameWindows, AnOfferIsDeclinedAfterADelayAndReportsOneClose) {
    std::vector<std::string> closes;
    const auto offer =
        Open<MarloxOfferWindow>([&](const std::string& parameter) { closes.push_back(parameter); });
    EXPECT_FALSE(Visible(offer->_noThanksBtn));
    Push(offer->_acceptBtn);
    Push(offer->_noThanksBtn);
    offer->Close("again");
    // Neither the press on accept nor the second Close adds an entry, so the handler ran once.
    EXPECT_THAT(closes, ElementsAre("decline"));
}

TEST_F(GameWindows, TheDebugBarFollowsItsPreferenceAndTakesBackAWin) {
    // A value of 2 keeps the bar hidden, while SetParam(true) shows it after the next launch.
    platform.preferences().SetInt("ShowDebugButtons", 2);
    Relaunch();
    EXPECT_FALSE(Visible(CoreDebugButtons::instance()->_buttonsParent));
    CoreDebugButtons::SetParam(true);
    Relaunch();
    StartPlay();
    Push(CoreDebugButtons::instance()->_winBtn);
    const auto win = Await<MarloxWinLevelWindow>();
    Push(CoreDebugButtons::instance()->_restartBtn);
    EXPECT_EQ(Await<MarloxMainMenuWindow>()->levelText->text(), "Level 1");
    EXPECT_EQ(levels()->currLocationInd(), 0);
    EXPECT_FALSE(Visible(win));
}

TEST_F(GameWindows, TheGameplayStubShowsItsButtonsOnlyDuringPlay) {
    const auto buttons = Spawn<CoreGameStub>()->buttonsParent = GameObject::Create("Buttons");
    Frames();
    EXPECT_FALSE(Visible(buttons));
    StartPlay();
    EXPECT_TRUE(Visible(buttons));
}

TEST_F(GameWindows, AStackInsertsAfterAWindowOrElseAtItsEnd) {
    const Ref<MarloxWindow> menu = window<MarloxMainMenuWindow>(), win = window<MarloxWinLevelWindow>(),
                            offer = window<MarloxOfferWindow>(), rate = window<MarloxRateUsWindow>();
    WindowStack stack;
    EXPECT_THROW(stack.GetFirst(), OutOfRangeError);
    // `win` is not on the empty stack, so `menu` goes to the end. Index -1 also appends: menu,
    // win. Inserting after index 0 gives menu, offer, win, and `rate` then follows `offer`.
    stack.AddAfter(win, menu);
    stack.InsertWindowAfterIndex(win, -1);
    stack.InsertWindowAfterIndex(offer, 0);
    stack.AddAfter<MarloxOfferWindow>(rate);
    EXPECT_EQ(stack.stack, (std::vector{menu, offer, rate, win}));
    stack.AddResult(menu, "play");
    // A window can hold one result; a second one for `menu` throws, even with another value.
    EXPECT_THROW(stack.AddResult(menu, "skins"), ArgumentError);
}

} // namespace
} // namespace Marlox::UI
