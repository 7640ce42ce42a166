/*
 * Registers the toolkit's general settings, the simulated delay and the store id, for reflection.
 */
#include "toolkit/foundation/settings/OVTSettings.h"

namespace OrvantaTools {

void OVTSettings::Describe(TypeBuilder<OVTSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("simulatedInternetDelay", &OVTSettings::simulatedInternetDelay)
        .Field("appleAppId", &OVTSettings::appleAppId);
}

} // namespace OrvantaTools
