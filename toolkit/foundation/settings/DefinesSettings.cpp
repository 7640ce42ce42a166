/*
 * Looks up module names in the settings' list by a linear, case-sensitive search, and registers
 * that list for reflection.
 */
#include "toolkit/foundation/settings/DefinesSettings.h"

#include <algorithm>

namespace OrvantaTools {

bool DefinesSettings::Exists(std::string_view define) {
    return std::ranges::count(instance()->defines, define) > 0;
}

void DefinesSettings::Describe(TypeBuilder<DefinesSettings>& type) {
    type.Base<SettingsScriptable>().Field("defines", &DefinesSettings::defines);
}

} // namespace OrvantaTools
