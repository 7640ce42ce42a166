#pragma once

#include "engine/ui/controls/Button.h"
#include "game/windows/BaseHCLevelRewardView.h"
#include "game/windows/MarloxWindow.h"

namespace Marlox::UI {

/// The screen of a lost level. Skipping costs a rewarded advertisement, restarting an interstitial one.
class MarloxLoseLevelWindow : public MarloxWindow {
public:
    Ref<Text> _shownTextLabel;
    Ref<BaseHCLevelRewardView> _levelReward;
    Ref<GameObject> buttonsParent;
    Ref<Button> _restartBtn;
    Ref<Button> _skipButton;

    virtual std::string ShownText() const { return LevelName() + " Failed!"; }
    void ResetButtons();
    void OnSkipClick();
    void OnRestartClick();

    static void Describe(TypeBuilder<MarloxLoseLevelWindow>& type);

protected:
    void OnCreated() override;
    Routine ShowingRoutine() override;
};

} // namespace Marlox::UI
