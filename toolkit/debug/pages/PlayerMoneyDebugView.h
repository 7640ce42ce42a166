/*
 * Declares a page with two buttons that scale the player's money, both through the same game
 * command with a different factor.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "toolkit/debug/pages/GameCommands.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"

#include <string>

namespace OrvantaTools::DebugTools {

/// Multiplies or divides the player's money by ten.
class PlayerMoneyDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> x10;
    Ref<Button> div10;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_PLAYER_MONEY"; }

    void OnX10Pressed() { GameCommands::MultiplyMoney(10); }
    // Division is sent as a factor of 0.1, so any rounding of the result is up to the command, as
    // it is for the other button.
    void OnDiv10Pressed() { GameCommands::MultiplyMoney(0.1); }

    static void Describe(TypeBuilder<PlayerMoneyDebugView>& type);

protected:
    void OnPageCreated() override;
};

} // namespace OrvantaTools::DebugTools
