#pragma once

#include "engine/ui/controls/Button.h"
#include "game/windows/BaseHCLevelRewardView.h"
#include "game/windows/MarloxWindow.h"
#include "game/windows/win/BaseHCSubWindows.h"

namespace Marlox::UI {

/// Counts up the level's coins. The player takes them, multiplies them by watching an advertisement, or gives
/// them up and restarts. It closes when the last coin has reached the counter.
class MarloxWinLevelRewardSubWindow : public MarloxWindow, public IHCSubWindow {
public:
    Ref<BaseHCLevelRewardView> _levelReward;
    Ref<Text> _multiplierText;
    Ref<GameObject> buttonsParent;
    Ref<Button> _nextBtn; ///< Stands in for the next two while advertisements are off.
    Ref<Button> _moneyMultBtn;
    Ref<Button> _noThanksBtn;
    Ref<Button> _restartBtn;
    int _moneyMultiplier = 2;

    Ref<RectTransform> LayoutRect() override { return MarloxWindow::LayoutRect(); }
    void Show() override { MarloxWindow::Show(); }
    using MarloxWindow::Close;
    void Close() override;

    void ResetButtons();
    void OnMoneyMultiplierClick(int multiplier);
    virtual void NextPressed();
    void OnRestartClick();

    static void Describe(TypeBuilder<MarloxWinLevelRewardSubWindow>& type);

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    Routine ShowingRoutine() override;

private:
    void GiveRewardAndClose(int multiplier);
    void OnSoakingFinished();
};

} // namespace Marlox::UI
