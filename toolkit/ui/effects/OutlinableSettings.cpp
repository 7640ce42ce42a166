/*
 * Describes the outline tool's stored data to the type registry. The record type is announced with
 * `Nested` and marked `Serializable`, as it is a plain struct that `outlinables` holds by value,
 * not an asset of its own.
 */
#include "toolkit/ui/effects/OutlinableSettings.h"

namespace OrvantaTools {

void OutlinableSettings::Outlinable::Describe(TypeBuilder<Outlinable>& type) {
    type.Attribute(Serializable{})
        .Field("hash", &Outlinable::hash)
        .Field("mesh", &Outlinable::mesh)
        .Field("weld", &Outlinable::weld);
}

void OutlinableSettings::Describe(TypeBuilder<OutlinableSettings>& type) {
    type.Base<SettingsScriptable>()
        .Nested<Outlinable>()
        .Field("outlinables", &OutlinableSettings::outlinables)
        .Field("material", &OutlinableSettings::material)
        .Field("weldDist", &OutlinableSettings::weldDist)
        .Field("layerAbovePostEffects", &OutlinableSettings::layerAbovePostEffects);
}

} // namespace OrvantaTools
