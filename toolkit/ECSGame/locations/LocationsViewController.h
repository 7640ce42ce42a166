#pragma once

#include "toolkit/ECSGame/ViewController.h"
#include "toolkit/ECSGame/locations/LocationsView.h"

namespace OrvantaTools::ECSGame::Locations {

/// Makes the scene's locations view, which must exist, show the location again whenever one is set.
class LocationsViewController : public ViewController<LocationsViewController>, public ILocationSet {
public:
    void OnLocationSet(int) override { LocationsView::instance()->Reset(); }
};

} // namespace OrvantaTools::ECSGame::Locations
