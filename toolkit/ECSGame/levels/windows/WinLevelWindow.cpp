/*
 * Plays the opening of the win window and pays out the reward. `Opening` is a coroutine that
 * resets the stars, does the shared activation, shows the reward and sets the stars one by one,
 * with the buttons hidden until the last has had its turn. Pressing next starts `ShowNextWindow`,
 * whose task stays in `leaving_` while it gives the money, waits out the soak effect, changes the
 * location and opens the menu.
 */
#include "toolkit/ECSGame/levels/windows/WinLevelWindow.h"

#include "engine/core/Waits.h"
#include "toolkit/ECSGame/levels/windows/MainMenuWindow.h"
#include "toolkit/ECSGame/money/MoneySoakEffect.h"
#include "toolkit/foundation/async/AsyncUtils.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/sequences/Sequence.h"
#include "toolkit/ui/haptics/Haptic.h"

namespace OrvantaTools::ECSGame {

namespace {
constexpr float secondsPerStar = 0.5f;
}

void WinLevelWindow::Describe(TypeBuilder<WinLevelWindow>& type) {
    type.Base<EndLevelWindow>()
        .Field("nextLevelButton", &WinLevelWindow::nextLevelButton)
        .Field("xAdRewardForButton", &WinLevelWindow::xAdRewardForButton)
        .Field("xAdRewardText", &WinLevelWindow::xAdRewardText)
        .Field("xAdRewardTitle", &WinLevelWindow::xAdRewardTitle)
        .Field("rewardView", &WinLevelWindow::rewardView)
        .Field("starsParent", &WinLevelWindow::starsParent)
        .Field("showingDelay", &WinLevelWindow::showingDelay)
        .Field("starsAppearanceDelay", &WinLevelWindow::starsAppearanceDelay)
        .Field("stars", &WinLevelWindow::stars);
}

void WinLevelWindow::Show() {
    ShowWithDelay<WinLevelWindow>([](Ref<WinLevelWindow> window) { return window->showingDelay; });
}

bool WinLevelWindow::moneySoakIsPlaying() {
    return Player::Money::MoneySoakEffect::instance()->isPlaying();
}

void WinLevelWindow::OnCreated() {
    EndLevelWindow::OnCreated();
    if (nextLevelButton)
        nextLevelButton->onClick.Subscribe(this, &WinLevelWindow::NextPressed);
}

Routine WinLevelWindow::Opening() {
    InitStars();
    EndLevelWindow::OnActivated();
    InitRewardForAd();
    Utils::SetActiveSafe(buttonsParent, false);
    co_await ShowingReward();
    co_await Seconds(starsAppearanceDelay);
    Haptic::Vibrate(HapticType::Light);
    // Each star takes its turn, won or not, so the loop waits 3 x 0.5 = 1.5 seconds in total. With
    // two stars won, indices 0 and 1 are set to true and index 2 to false.
    for (int i = 0; i < MaxStarsCount; ++i) {
        Utils::At(stars, i)->SetState(i < levelsController()->winStarsCount());
        co_await Seconds(secondsPerStar);
        Haptic::Vibrate(HapticType::Medium);
    }
    Utils::SetActiveSafe(buttonsParent, true);
}

void WinLevelWindow::InitStars() {
    // A list of any size but three is replaced by the stars found under `starsParent`, which is
    // used only in that case.
    if (stars.size() != MaxStarsCount)
        stars = starsParent->GetComponentsInChildren<StarView>();
    for (const Ref<StarView> star : stars)
        star->SetState(false);
}

void WinLevelWindow::InitRewardForAd() {
    xRewardForAd = 2;
    Utils::SetActiveSafe(xAdRewardForButton, false);
}

// Waits for nothing itself, but `Opening` awaits it before the stars, so an override can hold them
// back until its own animation ends.
Task<> WinLevelWindow::ShowingReward() {
    if (rewardView)
        rewardView->SetReward(levelsController()->levelWinMoney());
    co_return;
}

void WinLevelWindow::NextPressed() {
    // Without this check a second press during the payout would give the money again.
    if (leaving_.done())
        leaving_ = ShowNextWindow(1);
}

Task<> WinLevelWindow::ShowNextWindow(int moneyMultiplier) {
    const Ref self(this);
    Utils::SetActiveSafe(buttonsParent, false);
    levelsController()->GiveWinMoney(moneyMultiplier);
    // Both waits are needed: the effect may not be playing yet just after the money is given, and
    // the second wait alone would then end at once.
    co_await Until(moneySoakIsPlaying);
    co_await Until(std::not_fn(moneySoakIsPlaying));
    co_await AsyncUtils::FramesCount(3);
    self->setShown(false);
    levelsController()->ChangeLocation();
    MainMenuWindow::Show();
}

} // namespace OrvantaTools::ECSGame
