/*
 * Lets the player take the level's money and holds the sub-window open until the coins have
 * landed. Taking the reward, plain or multiplied, first stores the close parameter, then starts
 * the shared coin effect and waits for its Finished event. That event leads to Close, which hands
 * the stored parameter to the sequence. Restarting bypasses the coins and passes its own parameter
 * along with the advertisement request.
 */
#include "game/windows/win/MarloxWinLevelRewardSubWindow.h"

#include "game/windows/CloseParameters.h"
#include "game/windows/effects/OVXMoneySoakEffect.h"

namespace Marlox::UI {

void MarloxWinLevelRewardSubWindow::Close() {
    MarloxWindow::Close();
    // The parameter is read at this point, so it must be set before anything that leads to
    // closing.
    SubClosed.Raise(std::string(CloseParameter()));
}

void MarloxWinLevelRewardSubWindow::ResetButtons() {
    _noThanksBtn->gameObject()->SetActive(false);
    _moneyMultBtn->gameObject()->SetActive(true);
    buttonsParent->SetActive(false);
    _nextBtn->gameObject()->SetActive(false);
}

void MarloxWinLevelRewardSubWindow::OnMoneyMultiplierClick(int multiplier) {
    TryPressButton([&] {
        _noThanksBtn->gameObject()->SetActive(false);
        // The answer may come after the click handler has returned, so this callback copies the
        // multiplier, while the outer one may use references.
        RequestRewarded(this, AdPlacement::winLevel_moneyMult_rv, [this, multiplier](bool watched) {
            if (watched) {
                setCloseParameter(CloseParameters::rewardMultiplied);
                GiveRewardAndClose(multiplier);
            } else {
                // Without a full view nothing is paid, and the player can again choose the plain
                // reward.
                _noThanksBtn->gameObject()->SetActive(true);
            }
            ResetButtonPressed();
        });
    });
}

void MarloxWinLevelRewardSubWindow::NextPressed() {
    TryPressButton([this] {
        setCloseParameter(CloseParameters::rewardTaken);
        GiveRewardAndClose(1);
    });
}

void MarloxWinLevelRewardSubWindow::OnRestartClick() {
    PressForInterstitial(AdPlacement::winLevel_restart_fs, CloseParameters::rewardRestart);
}

void MarloxWinLevelRewardSubWindow::OnCreated() {
    _restartBtn->onClick.Subscribe(this, &MarloxWinLevelRewardSubWindow::OnRestartClick);
    // The multiplier is read at the click, so a value changed after creation still counts.
    _moneyMultBtn->onClick.Subscribe(this, [this] { OnMoneyMultiplierClick(_moneyMultiplier); });
    _noThanksBtn->onClick.Subscribe(this, &MarloxWinLevelRewardSubWindow::NextPressed);
    _nextBtn->onClick.Subscribe(this, &MarloxWinLevelRewardSubWindow::NextPressed);
}

void MarloxWinLevelRewardSubWindow::OnDeactivated() {
    // Coins that land after this showing was cut short must not close the next one.
    if (const Ref<OVXMoneySoakEffect> coins = OVXMoneySoakEffect::instance())
        coins->Finished.Unsubscribe(this);
}

Routine MarloxWinLevelRewardSubWindow::ShowingRoutine() {
    ResetButtons();
    // The buttons stay hidden until the count-up has ended. Whether advertisements are on is asked
    // after it, so a change during the count is respected.
    co_await _levelReward->Show(GameManager()->WinMoney(), 0);
    const bool ads = IMainSDKManager::instance->AdsEnabled();
    buttonsParent->SetActive(true);
    _moneyMultBtn->gameObject()->SetActive(ads);
    _nextBtn->gameObject()->SetActive(!ads);
    if (ads)
        ShowAfterNoThanksDelay(_noThanksBtn);
}

void MarloxWinLevelRewardSubWindow::GiveRewardAndClose(int multiplier) {
    buttonsParent->SetActive(false);
    const Ref<OVXMoneySoakEffect> coins = OVXMoneySoakEffect::instance();
    // The product is formed as a double because it may exceed an int: 2 times 1,500,000,000 is
    // 3,000,000,000, which the cast then limits to the largest int.
    coins->Explode(SaturatingCast(static_cast<double>(multiplier) * GameManager()->WinMoney()));
    coins->Finished.Subscribe(this, &MarloxWinLevelRewardSubWindow::OnSoakingFinished);
}

void MarloxWinLevelRewardSubWindow::OnSoakingFinished() {
    // The effect is shared and outlasts this showing, so a subscription left behind would close
    // the sub-window again at the end of a later burst.
    OVXMoneySoakEffect::instance()->Finished.Unsubscribe(this);
    Close();
}

void MarloxWinLevelRewardSubWindow::Describe(TypeBuilder<MarloxWinLevelRewardSubWindow>& type) {
    using Self = MarloxWinLevelRewardSubWindow;
    type.Base<MarloxWindow>()
        .Implements<IHCSubWindow>()
        .Field("_levelReward", &Self::_levelReward)
        .Field("_multiplierText", &Self::_multiplierText)
        .Field("buttonsParent", &Self::buttonsParent)
        .Field("_nextBtn", &Self::_nextBtn)
        .Field("_restartBtn", &Self::_restartBtn)
        .Field("_moneyMultBtn", &Self::_moneyMultBtn)
        .Field("_noThanksBtn", &Self::_noThanksBtn)
        .Field("_moneyMultiplier", &Self::_moneyMultiplier);
}

} // namespace Marlox::UI
