/*
 * Registers the panel's settings for reflection, the page templates among them. The header only
 * declares `DebugPanelItemView`, because that class's header includes this one, so the full type
 * is brought in here. A setting added to the class needs its line in `Describe` as well.
 */
#include "toolkit/debug/panel/DebugPanelSettings.h"

#include "toolkit/debug/panel/DebugPanelItemView.h"

namespace OrvantaTools::DebugTools {

void DebugPanelSettings::Describe(TypeBuilder<DebugPanelSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("openPanelPresses", &DebugPanelSettings::openPanelPresses)
        .Field("openPanelPressDuration", &DebugPanelSettings::openPanelPressDuration)
        .Field("passwordIfNotDevelop", &DebugPanelSettings::passwordIfNotDevelop)
        .Field("password", &DebugPanelSettings::password)
        .Field("startsShown", &DebugPanelSettings::startsShown)
        .Field("disabledModules", &DebugPanelSettings::disabledModules)
        .Field("itemViews", &DebugPanelSettings::itemViews);
}

} // namespace OrvantaTools::DebugTools
