#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"
#include "toolkit/ui/haptics/Haptic.h"

namespace OrvantaTools {

class HapticSettings : public SettingsScriptable<HapticSettings> {
public:
    bool availableInEditor = true; ///< What `Haptic::available` answers in the editor.
    bool log = false;              ///< A switch of the debug page.
    HapticType defaultType = HapticType::Medium;

    static void Describe(TypeBuilder<HapticSettings>& type);
};

} // namespace OrvantaTools
