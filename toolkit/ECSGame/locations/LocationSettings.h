#pragma once

#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/foundation/balance/BalanceSettings.h"

namespace OrvantaTools::ECSGame::Locations {

/// Base of a balance configuration, `TSelf`, of which each location holds its own.
template <class TSelf>
class LocationSettings : public BalanceSettingsOf<TSelf>, public ILocationBalanceSettings {
public:
    /// That of the current location, if it has one.
    static Ref<TSelf> instance() { return LocationsView::instance()->GetBalance<TSelf>(); }

    static void Describe(TypeBuilder<LocationSettings>& type) {
        type.template Base<BalanceSettingsOf<TSelf>>().template Implements<ILocationBalanceSettings>();
    }

protected:
    LocationSettings() = default;
};

} // namespace OrvantaTools::ECSGame::Locations
