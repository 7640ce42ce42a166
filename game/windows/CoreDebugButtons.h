#pragma once

#include "engine/ui/controls/Button.h"
#include "game/windows/MarloxWindows.h"

namespace Marlox::UI {

/// A tester's bar that wins, loses or restarts the level. A preference says whether it is shown.
class CoreDebugButtons : public ComponentHasInstance<CoreDebugButtons> {
public:
    static constexpr const char* ParamName = "ShowDebugButtons";

    Ref<GameObject> _buttonsParent;
    Ref<Button> _winBtn;
    Ref<Button> _loseBtn;
    Ref<Button> _restartBtn;

    static Ref<MarloxWindows> Windows() { return MarloxWindows::instance(); }
    static Ref<MarloxCoreGameManager> GameManager() { return MarloxCoreGameManager::instance(); }

    static bool GetParam();
    /// Stores the preference and applies it to the scene's bar.
    static void SetParam(bool show);
    void Show(bool show) { _buttonsParent->SetActive(show); }

    void OnWinPressed() { GameManager()->DoWin(); }
    void OnLosePressed() { GameManager()->DoLose(); }
    void OnRestartPressed() { Windows()->RestartLevel(); }

    static void Describe(TypeBuilder<CoreDebugButtons>& type);

protected:
    void OnStarted() override;
};

} // namespace Marlox::UI
