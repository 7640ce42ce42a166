/*
 * Describes the show flags and the settings that list them to the type system. A flag names its
 * app by id.
 */
#include "toolkit/ui/promotion/CrossMarketingShowSettings.h"

namespace OrvantaTools {

void CrossMarketingShowFlag::Describe(TypeBuilder<CrossMarketingShowFlag>& type) {
    type.Field("id", &CrossMarketingShowFlag::id).Field("show", &CrossMarketingShowFlag::show);
}

void CrossMarketingShowSettings::Describe(TypeBuilder<CrossMarketingShowSettings>& type) {
    type.Base<SettingsScriptable>().Field("data", &CrossMarketingShowSettings::data);
}

} // namespace OrvantaTools
