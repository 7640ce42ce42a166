/*
 * Stores the debug time factor and passes changes on to the world root.
 */
#include "toolkit/foundation/settings/DebugSettings.h"

#include "toolkit/foundation/UpperLayers.h"
#include "toolkit/foundation/scene/OVTGameRoot.h"

namespace OrvantaTools {

void DebugSettings::setTimeSpeed(float speed) {
    // Setting the same value again does nothing, and so needs no world root.
    if (speed == _timeSpeed)
        return;
    // Stored first, so the new value stays even when the lookup of the root throws.
    _timeSpeed = speed;
    OVTGameRoot::instance().As<ITimeScaleOwner>()->UpdateEngineTimeSpeed();
}

void DebugSettings::Describe(TypeBuilder<DebugSettings>& type) {
    type.Base<SettingsScriptable>().Field("_timeSpeed", &DebugSettings::_timeSpeed).Private();
    type.Property("timeSpeed", &DebugSettings::timeSpeed, &DebugSettings::setTimeSpeed);
}

} // namespace OrvantaTools
