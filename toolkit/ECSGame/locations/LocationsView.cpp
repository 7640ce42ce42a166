/*
 * Compares the controller's state with that of the previous refresh and turns the differences into
 * calls on the subclass. `UpdateView` first reports that moving on has become possible, then shows
 * the location if its index is not the one shown last.
 */
#include "toolkit/ECSGame/locations/LocationsView.h"

#include <utility>

namespace OrvantaTools::ECSGame::Locations {

void Describe(TypeBuilder<LocationsView::Mode>& type) {
    type.Value("instantiateProjectTemplates", LocationsView::Mode::instantiateProjectTemplates)
        .Value("showHideSceneTemplates", LocationsView::Mode::showHideSceneTemplates);
}

void LocationsView::Describe(TypeBuilder<LocationsView>& type) {
    type.Base<ComponentHasInstance<LocationsView>>().Nested<Mode>().Field("mode", &LocationsView::mode);
}

Ref<LocationsController> LocationsView::controller() const {
    const Ref<GameRoot> root = GameRoot::instance();
    return root ? root->Get<LocationsController>() : nullptr;
}

void LocationsView::Reset() {
    prevLocationInd = nothingShown;
    prevCanChange = false;
}

void LocationsView::OnStarted() {
    UpdateView();
    // A newly inited world may hold the same index as the old one, which `UpdateView` would not
    // notice without the reset.
    GameRoot::instance()->onWorldInited.Subscribe(this, &LocationsView::Reset);
}

void LocationsView::UpdateView() {
    const bool canChange = controller()->canChange();
    // Fires on the step from false to true, not on each frame. After a reset the previous index is
    // -2, so the first refresh stays silent; it still records `canChange`, so a move that was
    // already possible is not reported on the next frame either.
    if (canChange && !prevCanChange && prevLocationInd >= 0)
        OnChangeLocationBecomeAvailable();
    prevCanChange = canChange;

    const int locationInd = controller()->currLocationInd();
    if (locationInd == prevLocationInd)
        return;
    ShowLocation(locationInd);
    OnLocationShown();
    if (prevLocationInd != nothingShown)
        OnLocationChanged(locationInd);
    prevLocationInd = locationInd;
}

} // namespace OrvantaTools::ECSGame::Locations
