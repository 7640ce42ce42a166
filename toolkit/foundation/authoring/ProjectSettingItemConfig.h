#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>

namespace OrvantaTools {

enum class HowToApply { AutoSetup, ReleaseCheck, Ignore };
void Describe(TypeBuilder<HowToApply>& type);

/// For a setting that cannot be set up automatically.
enum class HowToApplyCantSetup { ReleaseCheck, Ignore };
void Describe(TypeBuilder<HowToApplyCantSetup>& type);

/// How the authoring tool treats one project setting when the build mode changes.
struct ProjectSettingItemConfig {
    HowToApply howToApply = HowToApply::AutoSetup;
    std::string settingName;

    static void Describe(TypeBuilder<ProjectSettingItemConfig>& type);
};

} // namespace OrvantaTools
