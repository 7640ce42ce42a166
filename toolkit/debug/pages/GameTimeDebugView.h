/*
 * Declares the page that controls game time, with one button for each of six speeds from a quarter
 * to eight times normal.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "toolkit/debug/pages/GameCommands.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"

#include <string>

namespace OrvantaTools::DebugTools {

/// Sets the speed of game time, and whether the play/pause control is shown.
class GameTimeDebugView : public ECSModuleDebugPanel {
public:
    // These must be filled in before `OnPageCreated`, which uses them without a check.
    Ref<Button> xDot25, xDot50, x1, x2, x4, x8;
    Ref<GameObject> disabledByReleaseParent;
    Ref<Toggle> showPause;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_GAME_TIME"; }

    void SetTime(float speed) { GameCommands::SetTimeSpeed(speed); }
    // A click carries no value, so each speed has its own handler without arguments; this one
    // passes 0.25, at which four real seconds make one second of game time.
    void OnXDot25TimePressed() { SetTime(0.25f); }
    void OnXDot50TimePressed() { SetTime(0.5f); }
    void OnX1TimePressed() { SetTime(1); }
    void OnX2TimePressed() { SetTime(2); }
    void OnX4TimePressed() { SetTime(4); }
    void OnX8TimePressed() { SetTime(8); }
    void OnShowPauseToggleChanged(bool on);

    static void Describe(TypeBuilder<GameTimeDebugView>& type);

protected:
    void OnPageCreated() override;
};

} // namespace OrvantaTools::DebugTools
