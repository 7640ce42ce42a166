/*
 * Registers the haptic settings by name and attaches the set-up of Android's vibrator as a
 * start-up hook, so that it need not wait for the first pulse.
 */
#include "toolkit/ui/haptics/HapticSettings.h"

#include "toolkit/ui/haptics/AndroidVibration.h"

namespace OrvantaTools {

void HapticSettings::Describe(TypeBuilder<HapticSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("availableInEditor", &HapticSettings::availableInEditor)
        .Field("log", &HapticSettings::log)
        .Field("defaultType", &HapticSettings::defaultType)
        .Attribute(StartupHook{Internal::AndroidVibration::Initialize});
}

} // namespace OrvantaTools
