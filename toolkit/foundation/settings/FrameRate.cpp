/*
 * Registers the frame rate settings and applies them to the screen when Init is called.
 */
#include "toolkit/foundation/settings/FrameRate.h"

#include "engine/platform/Screen.h"
#include "toolkit/foundation/settings/InPrefs.h"

namespace OrvantaTools {

void FrameRateSettings::Describe(TypeBuilder<FrameRateSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("defaultFPSEnabled", &FrameRateSettings::defaultFPSEnabled)
        .Field("defaultFPS", &FrameRateSettings::defaultFPS);
}

void FrameRate::Init() {
    const Ref<FrameRateSettings> config = FrameRateSettings::instance();
    // The temporary preference converts to int, giving the default while the key is missing.
    // Nothing is written to the store.
    if (config->defaultFPSEnabled)
        Screen::setTargetFrameRate(IntInPrefs("defaultFPSSet", config->defaultFPS));
}

} // namespace OrvantaTools
