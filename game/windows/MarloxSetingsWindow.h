#pragma once

#include "game/windows/MarloxWindow.h"
#include "toolkit/ui/settings/OpenSettings.h"

namespace Marlox::UI {

/// Pauses the game from its appearance until `Close`. What lies under it stays shown.
class MarloxSetingsWindow : public MarloxWindow {
public:
    using MarloxWindow::Close;
    void Close() override;

protected:
    Routine ShowingRoutine() override;
};

/// Opens the game's own settings window.
class MarloxOpenSettinsButton : public OpenSettings {
public:
    void OnOpenSettingsPressed() override;
};

} // namespace Marlox::UI
