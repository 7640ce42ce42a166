#pragma once

#include "toolkit/ECSGame/locations/LocationView.h"
#include "toolkit/ECSGame/locations/LocationsController.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

#include <string>

namespace OrvantaTools::ECSGame::Locations {

/// Shows the current location, and follows the controller every frame. Derive from `LocationsViewOf`.
class LocationsView : public ComponentHasInstance<LocationsView> {
public:
    enum class Mode {
        instantiateProjectTemplates, ///< A location is a template, copied under the view when it is shown.
        showHideSceneTemplates,      ///< A location is a child of the view, activated when it is shown.
    };
    friend void Describe(TypeBuilder<Mode>& type);

    Mode mode = Mode::instantiateProjectTemplates;

    /// Empty while there is no root.
    Ref<LocationsController> controller() const;

    /// Makes the next refresh show the location again.
    virtual void Reset();
    /// Gives the view that is shown now, if any.
    virtual Ref<LocationView> ShowLocation(int locationInd) = 0;
    virtual int locationsCount() const = 0;
    /// Empty when there is no current location.
    virtual std::string LocationName() = 0;
    virtual std::string GetTemplateName(int index) const = 0;

    /// The current location's settings of that class, if any.
    template <class T>
    Ref<T> GetBalance() {
        const Ref<LocationView> view = _currLocationView();
        return view ? view->GetBalance<T>() : nullptr;
    }

    static void Describe(TypeBuilder<LocationsView>& type);

protected:
    void OnStarted() override;
    void OnFrame() override { UpdateView(); }
    void UpdateView();

    virtual void OnLocationShown() = 0;
    /// Not called for the first showing, nor for the one after a `Reset`.
    virtual void OnLocationChanged(int /*newLocationInd*/) {}
    virtual void OnChangeLocationBecomeAvailable() {}
    virtual Ref<LocationView> _currLocationView() = 0;

private:
    static constexpr int nothingShown = -2;

    int prevLocationInd = nothingShown;
    bool prevCanChange = false;
};

} // namespace OrvantaTools::ECSGame::Locations
