/*
 * Keeps the current location index in a `LocationsData` entity and sends changes through
 * `SetLocation`, which stores the index and then tells the listeners. With `loop` on, the index
 * may grow past the number of templates, and `GetTemplateInd` folds it back.
 */
#include "toolkit/ECSGame/locations/LocationsController.h"

#include "toolkit/ECSGame/Counting.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/foundation/settings/BuildMode.h"

namespace OrvantaTools::ECSGame::Locations {

void LocationsData::Describe(TypeBuilder<LocationsData>& type) {
    type.Implements<IComponentData>().Field("currLocationInd", &LocationsData::currLocationInd);
}

void LocationsController::Describe(TypeBuilder<LocationsController>& type) {
    type.Base<Controller>();
}

Entity LocationsController::e() const {
    return ECSUtils::GetSingleEntity<LocationsData>();
}

int LocationsController::currLocationInd() const {
    return ECSUtils::Get<LocationsData>(e()).currLocationInd;
}

int LocationsController::nextLocationInd() const {
    return NextSaturated(currLocationInd());
}

bool LocationsController::isMaxLocation() const {
    // With 3 locations and no loop, index 2 is the last, as 2 >= 3 - 1; a larger saved index
    // counts as last too.
    return !loop() && currLocationInd() >= locationsCount() - 1;
}

void LocationsController::InitDefault() {
    // The entity must exist first, since `SetLocation` reads the old index from it. That index is
    // 0, so a default of 0 sends `OnLocationSet` but not `OnLocationChanged`.
    ECSUtils::CreateEntity(LocationsData{});
    SetLocation(defaultLocationInd());
}

void LocationsController::OnInited() {
    if (currLocationInd() < LocationsData::hidden)
        SetLocation(defaultLocationInd());
}

int LocationsController::GetTemplateInd(int locationInd) const {
    // With 3 templates and looping, location 7 uses template 7 % 3 = 1. The check on the count
    // keeps the division from being by zero.
    return loop() && locationsCount() > 0 ? locationInd % locationsCount() : locationInd;
}

int LocationsController::defaultLocationInd() const {
    return BuildModeSettings::develop() ? debugLocation() : 0;
}

bool LocationsController::ChangeLocation() {
    if (!canChange())
        return false;
    SetLocation(nextLocationInd());
    return true;
}

void LocationsController::SetLocation(int newLocationInd) {
    const int oldLocationInd = currLocationInd();
    // Stored before the broadcasts, so listeners that read `currLocationInd` already see the new
    // index.
    ECSUtils::Set(e(), LocationsData{newLocationInd});
    root()->TellControllersAndViews(&ILocationSet::OnLocationSet, newLocationInd);
    if (oldLocationInd != newLocationInd)
        root()->TellControllers(&ILocationChanged::OnLocationChanged, newLocationInd);
}

} // namespace OrvantaTools::ECSGame::Locations
