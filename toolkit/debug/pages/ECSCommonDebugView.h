#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "toolkit/debug/pages/GameCommands.h"

namespace OrvantaTools::DebugTools {

/// The commands of the entity framework's pages in one block, for a scene that has no debug panel. Content
/// binds its buttons. The objects that group them may be absent.
class ECSCommonDebugView : public Component {
public:
    // Which groups are shown.
    static constexpr bool gameRoot = true;
    static constexpr bool money = true;
    static constexpr bool locations = true;
    static constexpr bool time = true;
    static constexpr bool level = false;
    static constexpr bool bonus = false;

    Ref<GameObject> gameRootParent;
    Ref<Button> resetButton;
    Ref<GameObject> moneyParent, levelParent, locationsParent, timeParent, bonusParent;
    Ref<Button> bonusButtonTemplate;
    Ref<Toggle> tutorialEnabled;
    Ref<GameObject> tutorialParent;

    void OnResetPressed() { GameCommands::ResetWorld(); }
    void OnEmailSavePressed() { GameCommands::EmailSave(); }
    void OnX10Pressed() { GameCommands::MultiplyMoney(10); }
    void OnDiv10Pressed() { GameCommands::MultiplyMoney(0.1); }
    void OnNextLocationPressed();
    void OnXDot25TimePressed() { GameCommands::SetTimeSpeed(0.25f); }
    void OnXDot50TimePressed() { GameCommands::SetTimeSpeed(0.5f); }
    void OnX1TimePressed() { GameCommands::SetTimeSpeed(1); }
    void OnX2TimePressed() { GameCommands::SetTimeSpeed(2); }
    void OnX4TimePressed() { GameCommands::SetTimeSpeed(4); }

    static void Describe(TypeBuilder<ECSCommonDebugView>& type);

protected:
    void OnActivated() override;

private:
    void InitGameRoot();
    void InitBonus() {}
    void InitTutorial() {}
};

} // namespace OrvantaTools::DebugTools
