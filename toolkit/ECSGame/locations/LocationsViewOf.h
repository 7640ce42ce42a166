/*
 * Shows locations in one of two ways, chosen by `mode`: by copying a template under the view, or
 * by activating one of the children already there. Both take from `locations`, by the template
 * index that the controller derives from the location index. `ShowLocation` sets
 * `shownLocationView`, which `OnLocationShown` then notifies. `OnCreated` has to run before
 * either, as it sets the typed instance and clears the view.
 */
#pragma once

#include "engine/scene/Lifetime.h"
#include "engine/scene/Transform.h"
#include "toolkit/ECSGame/locations/ChangeLocationsWindow.h"
#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/foundation/scene/Placement.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/sequences/Indices.h"

#include <concepts>
#include <vector>

namespace OrvantaTools::ECSGame::Locations {

/// A locations view whose locations are `TLocationView`s, and which opens a `TChangeLocationWindow` when the
/// player can move on.
template <std::derived_from<LocationView> TLocationView,
          std::derived_from<ChangeLocationsWindow> TChangeLocationWindow>
class LocationsViewOf : public LocationsView {
public:
    /// Templates or children of the view, as `mode` says.
    std::vector<Ref<TLocationView>> locations;
    // The copy or child that the latest `ShowLocation` put up. Settings and names are read from
    // `currLocationView` instead, which in the copying mode is a different object.
    Ref<TLocationView> shownLocationView;

    // The view with its full type. Each pair of template arguments has its own, empty until
    // `OnCreated` has run.
    static Ref<LocationsViewOf> instance() { return typedInstance_; }

    /// The template that the location is copied from; empty when there is none or the mode copies nothing.
    virtual Ref<TLocationView> GetTemplate(int locationInd) {
        if (mode != Mode::instantiateProjectTemplates)
            return {};
        // With 3 templates and the controller's usual looping, location 4 is copied from template
        // 1.
        return Utils::GetElementSafe(locations, controller()->GetTemplateInd(locationInd));
    }

    /// Where locations are copied this is the template, not the copy that is shown.
    Ref<TLocationView> currLocationView() {
        if (!controller())
            return {};
        if (mode == Mode::instantiateProjectTemplates)
            return GetTemplate(controller()->currLocationInd());
        return Utils::GetElementSafe(locations, controller()->currSourceLocationInd());
    }

    Ref<LocationView> ShowLocation(int locationInd) override {
        // With no locations at all, the children and `shownLocationView` are left as they are.
        if (locations.empty())
            return {};
        // Dropped first, because `ShowCopy` destroys the old copy and assigns a new one only if it
        // finds a template.
        shownLocationView = nullptr;
        if (mode == Mode::instantiateProjectTemplates)
            ShowCopy(locationInd);
        else
            ShowChild(controller()->GetTemplateInd(locationInd));
        return shownLocationView;
    }

    int locationsCount() const override { return Utils::CountOf(locations); }

    std::string LocationName() override {
        const Ref<TLocationView> view = currLocationView();
        return view ? view->locationName() : "";
    }

    // Takes a template index and does not fold it, so the index of a looping location has to go
    // through `GetTemplateInd` first.
    std::string GetTemplateName(int index) const override { return Utils::At(locations, index)->name(); }

    static void Describe(TypeBuilder<LocationsViewOf>& type) {
        type.template Base<LocationsView>().Field("locations", &LocationsViewOf::locations);
    }

protected:
    LocationsViewOf() = default;

    void OnCreated() override {
        LocationsView::OnCreated();
        typedInstance_ = this;
        // Templates must not be children of the view in this mode, or they would be destroyed
        // here. In the other mode the children are the locations, so they are only deactivated,
        // until `ShowChild` activates one.
        if (mode == Mode::instantiateProjectTemplates)
            Utils::DestroyChildrenImmediate(transform());
        for (const Ref<Transform> child : transform()->children())
            child->gameObject()->SetActive(false);
    }

    void OnLocationShown() override {
        // Empty when the index had no location to show, and then there is nothing to notify.
        if (shownLocationView)
            shownLocationView->OnLocationShown();
    }

    void OnChangeLocationBecomeAvailable() override { ShowChangeLocationWindow(); }
    Ref<LocationView> _currLocationView() override { return currLocationView(); }
    virtual void ShowChangeLocationWindow() { ChangeLocationsWindow::Show<TChangeLocationWindow>(); }

private:
    void ShowCopy(int locationInd) {
        // The old copy goes before the new one is made, so the two never stand under the view
        // together. Setting the same location again thus gives a fresh copy, without what play did
        // to the old one.
        Utils::DestroyChildrenImmediate(transform());
        if (const Ref<TLocationView> source = GetTemplate(locationInd))
            shownLocationView = Instantiate(source, transform());
    }

    void ShowChild(int templateInd) {
        // Goes through the whole list, so whichever child was active before is turned off. An
        // index outside the list, such as -1 for hidden locations without looping, matches no `i`
        // and leaves them all inactive.
        for (int i = 0; i < Utils::CountOf(locations); ++i) {
            Utils::SetDefaultLocalPosition(locations[i]->transform());
            locations[i]->gameObject()->SetActive(i == templateInd);
        }
        shownLocationView = Utils::GetElementSafe(locations, templateInd);
    }

    static inline Ref<LocationsViewOf> typedInstance_;
};

} // namespace OrvantaTools::ECSGame::Locations
