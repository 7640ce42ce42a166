/*
 * Refreshes an icon every frame from the locations controller: whether the player can move on, and
 * the current and next multipliers. It polls, so no one has to notify it of a change. A press on
 * the button goes to `OnChangeLocationPressed`, which a subclass supplies.
 */
#include "toolkit/ECSGame/locations/ChangeLocationIco.h"

#include "toolkit/ECSGame/locations/LocationsController.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/text/DisplayText.h"

namespace OrvantaTools::ECSGame::Locations {

namespace {

std::string FactorText(double multiplier) {
    return "x" + Utils::ToStringWithSuffixes(multiplier);
}

} // namespace

void ChangeLocationIco::Describe(TypeBuilder<ChangeLocationIco>& type) {
    type.Field("canChangeParent", &ChangeLocationIco::canChangeParent)
        .Field("canChangeInLayout", &ChangeLocationIco::canChangeInLayout)
        .Field("currMultiplier", &ChangeLocationIco::currMultiplier)
        .Field("nextMultiplier", &ChangeLocationIco::nextMultiplier)
        .Field("changeLocationButton", &ChangeLocationIco::changeLocationButton);
}

void ChangeLocationIco::OnStarted() {
    if (changeLocationButton)
        changeLocationButton->onClick.Subscribe(this, &ChangeLocationIco::OnChangeLocationPressed);
}

void ChangeLocationIco::UpdateView() {
    const Ref<LocationsController> locations = Controller::Get<LocationsController>();
    // Read once, so that the parent, the layout element and the button agree within a refresh.
    const bool canChange = locations->canChange();
    Utils::SetActiveSafe(canChangeParent, canChange);
    if (canChangeInLayout)
        canChangeInLayout->SetShown(canChange);
    if (currMultiplier)
        currMultiplier->setText(FactorText(locations->multiplier()));
    // The last location has no next multiplier, so its label is emptied. When locations loop,
    // `isMaxLocation` is false and the label stays filled.
    if (nextMultiplier)
        nextMultiplier->setText(locations->isMaxLocation()
                                    ? ""
                                    : FactorText(locations->GetMultiplier(locations->nextLocationInd())));
    if (changeLocationButton)
        changeLocationButton->setInteractable(canChange);
}

} // namespace OrvantaTools::ECSGame::Locations
