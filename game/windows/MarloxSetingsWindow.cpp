/*
 * Pauses the game once the settings window has appeared and resumes it only after the close
 * handlers have run, so those handlers still find it paused.
 */
#include "game/windows/MarloxSetingsWindow.h"

#include "engine/core/Waits.h"
#include "game/windows/MarloxWindows.h"

namespace Marlox::UI {

void MarloxSetingsWindow::Close() {
    MarloxWindow::Close();
    Root()->Unpause();
}

Routine MarloxSetingsWindow::ShowingRoutine() {
    Root()->Pause();
    co_await NextFrame();
}

void MarloxOpenSettinsButton::OnOpenSettingsPressed() {
    MarloxWindows::instance()->ShowSettingsWindow();
}

} // namespace Marlox::UI
