#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

namespace OrvantaTools {

class OVTSettings : public SettingsScriptable<OVTSettings> {
public:
    float simulatedInternetDelay = 0.5f; ///< Seconds; see `AsyncUtils::SimulateInternetDelayIfDebug`.
    std::string appleAppId;              ///< The game's id in the iOS store.

    static void Describe(TypeBuilder<OVTSettings>& type);
};

} // namespace OrvantaTools
