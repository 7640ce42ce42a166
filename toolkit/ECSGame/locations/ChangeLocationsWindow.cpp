/*
 * Connects the optional OK button to moving on: a press hides the window, then asks the locations
 * controller for the next location, whether or not the controller can grant it.
 */
#include "toolkit/ECSGame/locations/ChangeLocationsWindow.h"

#include "toolkit/ECSGame/locations/LocationsController.h"

namespace OrvantaTools::ECSGame::Locations {

void ChangeLocationsWindow::Describe(TypeBuilder<ChangeLocationsWindow>& type) {
    type.Base<Window>().Field("okButton", &ChangeLocationsWindow::okButton);
}

void ChangeLocationsWindow::OnCreated() {
    if (okButton)
        okButton->onClick.Subscribe(this, &ChangeLocationsWindow::OnChangeLocationPressed);
}

void ChangeLocationsWindow::OnChangeLocationPressed() {
    setShown(false);
    Controller::Get<LocationsController>()->ChangeLocation();
}

} // namespace OrvantaTools::ECSGame::Locations
