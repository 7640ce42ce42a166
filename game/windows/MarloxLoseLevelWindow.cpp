/*
 * Runs the lose screen: the reward counts up first, then the skip button appears, and the restart
 * button follows later. Either button leads through an advertisement to closing the window, and
 * the text it closes with tells the receiver which way was chosen.
 */
#include "game/windows/MarloxLoseLevelWindow.h"

#include "game/windows/CloseParameters.h"
#include "toolkit/ui/haptics/Haptic.h"

namespace Marlox::UI {

void MarloxLoseLevelWindow::ResetButtons() {
    // The window may be shown again, so this undoes what the last showing left visible. The skip
    // button is active but stays hidden with its parent until the count is over.
    _restartBtn->gameObject()->SetActive(false);
    _skipButton->gameObject()->SetActive(true);
    buttonsParent->SetActive(false);
}

void MarloxLoseLevelWindow::OnSkipClick() {
    PressForRewarded(AdPlacement::loseLevel_restart_fs, [this](bool watched) {
        // Unless the advertisement was watched, the window stays open and the player can choose
        // again.
        if (watched)
            Close(CloseParameters::skip);
    });
}

void MarloxLoseLevelWindow::OnRestartClick() {
    PressForInterstitial(AdPlacement::loseLevel_restart_fs, CloseParameters::restart);
}

void MarloxLoseLevelWindow::OnCreated() {
    _restartBtn->onClick.Subscribe(this, &MarloxLoseLevelWindow::OnRestartClick);
    _skipButton->onClick.Subscribe(this, &MarloxLoseLevelWindow::OnSkipClick);
}

Routine MarloxLoseLevelWindow::ShowingRoutine() {
    ResetButtons();
    _shownTextLabel->setText(ShownText());
    _shownTextLabel->gameObject()->SetActive(true);
    // Starting at 0 restarts the count at each showing, where a negative start would go on from
    // the previous number. The buttons wait until the count has ended.
    co_await _levelReward->Show(GameManager()->WinMoney(), 0);
    buttonsParent->SetActive(true);
    Haptic::Vibrate(HapticType::Light);
    // Shown apart from its parent, so that for a while skipping is the one choice on offer.
    ShowAfterNoThanksDelay(_restartBtn);
}

void MarloxLoseLevelWindow::Describe(TypeBuilder<MarloxLoseLevelWindow>& type) {
    type.Base<MarloxWindow>()
        .Field("_shownTextLabel", &MarloxLoseLevelWindow::_shownTextLabel)
        .Field("_levelReward", &MarloxLoseLevelWindow::_levelReward)
        .Field("buttonsParent", &MarloxLoseLevelWindow::buttonsParent)
        .Field("_restartBtn", &MarloxLoseLevelWindow::_restartBtn)
        .Field("_skipButton", &MarloxLoseLevelWindow::_skipButton);
}

} // namespace Marlox::UI
