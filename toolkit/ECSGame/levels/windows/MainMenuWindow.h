#pragma once

#include "engine/ui/controls/Button.h"
#include "toolkit/ui/windows/Window.h"

namespace OrvantaTools::ECSGame {

/// The window between two levels, from which play starts. Its buttons may be absent.
class MainMenuWindow : public UI::Window {
public:
    Ref<Button> _buttonPlay;
    /// Whether play starts when the button is pressed rather than released.
    bool playOnButtonDown = false;
    Ref<Button> _buttonCustomization;

    /// Sends the level controller to the menu, shows the window manager's menu and names the level.
    static void Show();
    void OnPlayPressed();

    static void Describe(TypeBuilder<MainMenuWindow>& type);

protected:
    void OnCreated() override;
};

} // namespace OrvantaTools::ECSGame
