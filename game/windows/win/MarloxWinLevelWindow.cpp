/*
 * Plays the win screen as one routine: it resets the sub-windows, reports the result, shows the
 * level's text, waits for the stars and then brings up the first sub-window in place, without a
 * slide. From there the close parameters of the sub-windows decide whether the window goes on or
 * closes.
 */
#include "game/windows/win/MarloxWinLevelWindow.h"

#include "game/flow/analytics/HCAnalyticsManager.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "game/windows/CloseParameters.h"
#include "toolkit/ui/haptics/Haptic.h"

namespace Marlox::UI {

void MarloxWinLevelWindow::OnCreated() {
    _subWindows->SubWindowClosed.Subscribe(this, &MarloxWinLevelWindow::OnSubWindowClosed);
}

Routine MarloxWinLevelWindow::ShowingRoutine() {
    _subWindows->ResetWindows();
    SendWinAnalytics();
    _stars->Reset();
    _shownTextLabel->gameObject()->SetActive(true);
    _shownTextLabel->setText(ShownText());
    Haptic::Vibrate(HapticType::Light);
    co_await _stars->Show(LevelsController()->winStarsCount());
    _subWindows->ShowNext(true);
}

void MarloxWinLevelWindow::SendWinAnalytics() {
    // The level is reported counting from 1, so index 4 is sent as "5". Widening before the
    // addition keeps the largest int from overflowing.
    HCAnalyticsManager::LevelFinish(std::to_string(std::int64_t{StartedLevelIndex()} + 1),
                                    LevelsController()->winStarsCount());
}

// A reward taken or multiplied leads on while a sub-window is left. Anything else closes the
// window, with restart after a restart and with next otherwise.
void MarloxWinLevelWindow::OnSubWindowClosed(const std::string& parameter) {
    using namespace CloseParameters;
    const bool rewarded = parameter == rewardMultiplied || parameter == rewardTaken;
    if (rewarded && !_subWindows->LastShown())
        _subWindows->ShowNext(false);
    else
        Close(parameter == rewardRestart ? restart : next);
}

void MarloxWinLevelWindow::Describe(TypeBuilder<MarloxWinLevelWindow>& type) {
    type.Base<MarloxWindow>()
        .Field("_stars", &MarloxWinLevelWindow::_stars)
        .Field("_shownTextLabel", &MarloxWinLevelWindow::_shownTextLabel)
        .Field("_subWindows", &MarloxWinLevelWindow::_subWindows);
}

} // namespace Marlox::UI
