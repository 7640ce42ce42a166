#pragma once

#include "engine/ui/controls/Button.h"
#include "toolkit/debug/pages/GameCommands.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"

#include <string>

namespace OrvantaTools::DebugTools {

/// Resets the world, or mails the save to the developers.
class GameRootDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> resetButton;
    Ref<Button> emailSaveButton;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_GAMEROOT"; }

    /// An error of the reset goes to the log.
    void OnResetPressed();
    void OnEmailSavePressed() { GameCommands::EmailSave(); }

    static void Describe(TypeBuilder<GameRootDebugView>& type);

protected:
    void OnPageCreated() override;
    void OnPageActivated() override { resetButton->setInteractable(true); }
};

} // namespace OrvantaTools::DebugTools
