/*
 * Finds a location's settings by their class, searching the children, inactive ones included, on
 * the first call and keeping the result for later ones.
 */
#include "toolkit/ECSGame/locations/LocationView.h"

#include "toolkit/foundation/scene/SceneSearch.h"
#include "toolkit/foundation/sequences/Dictionaries.h"

#include <fmt/format.h>

namespace OrvantaTools::ECSGame::Locations {

void LocationView::Describe(TypeBuilder<LocationView>& type) {
    type.Property("locationName", &LocationView::locationName);
}

Ref<Component> LocationView::GetBalance(const TypeDescriptor& type) {
    if (!locationBalance) {
        // Filled as a local first: if a duplicate throws, `locationBalance` stays unset and the
        // next call searches again instead of using a partial map.
        decltype(locationBalance)::value_type found;
        for (const auto settings :
             Utils::GetInterfacesInChildren<ILocationBalanceSettings>(transform(), true))
            if (const TypeDescriptor& own = settings.As<Component>()->type();
                !found.emplace(&own, settings).second)
                throw ArgumentError(fmt::format("the location {} holds {} twice", name(), own.name));
        locationBalance = std::move(found);
    }
    return Utils::GetValueWithDefault(*locationBalance, &type).As<Component>();
}

} // namespace OrvantaTools::ECSGame::Locations
