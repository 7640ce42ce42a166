#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/UpperLayers.h"

#include <map>
#include <optional>
#include <string>

namespace OrvantaTools::ECSGame::Locations {

/// The root component of a location.
class LocationView : public Component {
public:
    virtual std::string locationName() const { return name(); }
    virtual void OnLocationShown() {}

    /// The location's settings component of exactly that class, if any. They are collected on first use,
    /// which throws `ArgumentError` when two are of one class.
    Ref<Component> GetBalance(const TypeDescriptor& type);
    template <class T>
    Ref<T> GetBalance() {
        return GetBalance(TypeOf<T>()).template As<T>();
    }

    static void Describe(TypeBuilder<LocationView>& type);

private:
    std::optional<std::map<const TypeDescriptor*, Ref<ILocationBalanceSettings>>> locationBalance;
};

} // namespace OrvantaTools::ECSGame::Locations
