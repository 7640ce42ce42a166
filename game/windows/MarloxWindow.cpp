/*
 * Carries a window from its showing to its close. `Show` resets the stored text and the press
 * guard at once, but the window becomes visible and starts its routine only after the delay.
 * Closing hides it and hands the text to the handlers. Presses that ask for an advertisement go
 * through the guard.
 */
#include "game/windows/MarloxWindow.h"

#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "game/flow/levels/MarloxLevelsView.h"
#include "game/look/MarloxGeneralConfig.h"
#include "toolkit/ui/haptics/Haptic.h"

#include <utility>

namespace Marlox::UI {

int MarloxWindow::StartedLevelIndex() {
    return LevelsController()->StartedLevelIndex();
}

std::string MarloxWindow::LevelName() {
    return MarloxLevelsView::instance()->GetLocationName(0);
}

void MarloxWindow::Show() {
    Haptic::Vibrate(HapticType::Medium);
    ResetButtonPressed();
    closeParameter_.clear();
    Tweens::DelayedCall(this, _showingDelay, [this] {
        setShown(true);
        showing_.Stop(); // A window that is shown again while it is visible starts over.
        if (canRunRoutines())
            showing_ = ShowingRoutine();
    });
}

void MarloxWindow::Close() {
    setShown(false);
    // The handlers get a copy, because one of them may show this window again, which clears the
    // stored text while others still have to read it.
    Closed.Raise(std::string(closeParameter_));
    Closed.Clear();
}

void MarloxWindow::Close(const std::string& parameter) {
    closeParameter_ = parameter;
    Close();
}

void MarloxWindow::TriggerDefaultClosed() const {
    // Copied first, so that the action may replace `DefaultCloseAction` while it runs.
    if (const CloseHandler action = DefaultCloseAction)
        action(closeParameter_);
}

void MarloxWindow::TryPressButton(const std::function<void()>& action) {
    // The exchange sets the guard and returns its former value: the first press gets false and
    // runs, the next gets true and is dropped.
    if (!std::exchange(_buttonPressed, true))
        action();
}

void MarloxWindow::TryPressButton(const std::function<void(bool)>& action) {
    action(!std::exchange(_buttonPressed, true));
}

Routine MarloxWindow::ShowingRoutine() {
    co_await NextFrame();
}

void MarloxWindow::ShowAfterNoThanksDelay(Ref<Component> button) {
    Tweens::DelayedCall(button, MarloxGeneralConfig::instance()->noThanksDelay,
                        [button] { button->gameObject()->SetActive(true); });
}

void MarloxWindow::PressForRewarded(AdPlacement placement, std::function<void(bool)> onAnswer) {
    TryPressButton([&] {
        // The outer lambda runs before `TryPressButton` returns and can borrow the arguments. The
        // answer may come later, so the inner one holds its own copy of `onAnswer`.
        RequestRewarded(this, placement, [this, onAnswer](bool watched) {
            onAnswer(watched);
            ResetButtonPressed();
        });
    });
}

void MarloxWindow::PressForInterstitial(AdPlacement placement, const std::string& parameter) {
    TryPressButton([&] {
        RequestInterstitial(this, placement, [this, parameter] { Close(parameter); });
        ResetButtonPressed();
    });
}

void MarloxWindow::Describe(TypeBuilder<MarloxWindow>& type) {
    type.Base<Window>()
        .Field("_showingDelay", &MarloxWindow::_showingDelay)
        .Method("Show", &MarloxWindow::ShowWindow)
        .Method("Close", static_cast<void (MarloxWindow::*)()>(&MarloxWindow::Close));
}

} // namespace Marlox::UI
