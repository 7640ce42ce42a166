/*
 * Brings the player to the menu and starts play from it. `Show` sends the level controller to the
 * menu before it opens the window and writes the location's name; a press on the play button hides
 * the window and calls `Play`.
 */
#include "toolkit/ECSGame/levels/windows/MainMenuWindow.h"

#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"

namespace OrvantaTools::ECSGame {

void MainMenuWindow::Describe(TypeBuilder<MainMenuWindow>& type) {
    type.Base<Window>()
        .Field("_buttonPlay", &MainMenuWindow::_buttonPlay)
        .Field("playOnButtonDown", &MainMenuWindow::playOnButtonDown)
        .Field("_buttonCustomization", &MainMenuWindow::_buttonCustomization);
}

void MainMenuWindow::Show() {
    Controller::Get<WinnableLocationsController>()->GoToMenu();
    Window::Show<MainMenuWindow>();
    LevelBasedView::SetLevelText(Locations::LocationsView::instance()->LocationName());
}

void MainMenuWindow::OnCreated() {
    if (!_buttonPlay)
        return;
    // Just one of the two events is subscribed, picked at creation, so changing `playOnButtonDown`
    // later has no effect.
    Event<>& pressed = playOnButtonDown ? _buttonPlay->onPointerDown : _buttonPlay->onClick;
    pressed.Subscribe(this, &MainMenuWindow::OnPlayPressed);
}

void MainMenuWindow::OnPlayPressed() {
    setShown(false);
    Controller::Get<WinnableLocationsController>()->Play();
}

} // namespace OrvantaTools::ECSGame
