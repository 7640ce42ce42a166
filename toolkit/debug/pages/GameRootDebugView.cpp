/*
 * Binds the two buttons of the page that resets the world or mails the save.
 */
#include "toolkit/debug/pages/GameRootDebugView.h"

#include "engine/core/Guard.h"

namespace OrvantaTools::DebugTools {

void GameRootDebugView::OnResetPressed() {
    // The function itself is passed, not called, so that it runs inside the guard and its error is
    // logged instead of leaving the click handler.
    Guarded("the world's reset", this, GameCommands::ResetWorld);
}

void GameRootDebugView::Describe(TypeBuilder<GameRootDebugView>& type) {
    type.Base<ECSModuleDebugPanel>()
        .Field("resetButton", &GameRootDebugView::resetButton)
        .Field("emailSaveButton", &GameRootDebugView::emailSaveButton);
}

void GameRootDebugView::OnPageCreated() {
    resetButton->onClick.Subscribe(this, &GameRootDebugView::OnResetPressed);
    emailSaveButton->onClick.Subscribe(this, &GameRootDebugView::OnEmailSavePressed);
}

} // namespace OrvantaTools::DebugTools
