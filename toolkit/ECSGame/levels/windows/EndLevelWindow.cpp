/*
 * Holds what the windows after a level share. Activation clears the level text, fills the optional
 * label and vibrates; a restart leads back to the menu. `OnActivated` gets the label's words
 * through the virtual `shownText`, so a subclass changes them without touching the activation.
 */
#include "toolkit/ECSGame/levels/windows/EndLevelWindow.h"

#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/ECSGame/levels/windows/MainMenuWindow.h"
#include "toolkit/ui/haptics/Haptic.h"
#include "toolkit/ui/vendors/AdsManager.h"

namespace OrvantaTools::ECSGame {

void EndLevelWindow::Describe(TypeBuilder<EndLevelWindow>& type) {
    type.Base<Window>()
        .Field("buttonsParent", &EndLevelWindow::buttonsParent)
        .Field("shownTextLabel", &EndLevelWindow::shownTextLabel);
}

bool EndLevelWindow::proposeAds() const {
    return AdsManager::AdsEnabled();
}

Ref<WinnableLocationsController> EndLevelWindow::levelsController() {
    return Controller::Get<WinnableLocationsController>();
}

std::string EndLevelWindow::shownText() const {
    return Locations::LocationsView::instance()->LocationName();
}

void EndLevelWindow::OnActivated() {
    LevelBasedView::SetLevelText("");
    if (shownTextLabel)
        shownTextLabel->setText(shownText());
    Haptic::Vibrate(HapticType::Medium);
}

void EndLevelWindow::OnRestartLevelPressed() {
    setShown(false);
    levelsController()->RestartLocation();
    // Showing the menu also writes the level text again, which `OnActivated` had emptied.
    MainMenuWindow::Show();
}

} // namespace OrvantaTools::ECSGame
