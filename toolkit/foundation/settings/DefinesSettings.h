#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <string_view>
#include <vector>

namespace OrvantaTools {

/// The toolkit modules that are switched on in this build.
class DefinesSettings : public SettingsScriptable<DefinesSettings> {
public:
    std::vector<std::string> defines;

    /// Whether `define` is listed, in exactly that spelling.
    static bool Exists(std::string_view define);

    static void Describe(TypeBuilder<DefinesSettings>& type);
};

} // namespace OrvantaTools
