/*
 * Gives the setting's enums and fields the names under which reflection knows them.
 */
#include "toolkit/foundation/authoring/ProjectSettingItemConfig.h"

namespace OrvantaTools {

void Describe(TypeBuilder<HowToApply>& type) {
    using enum HowToApply;
    type.Value("AutoSetup", AutoSetup).Value("ReleaseCheck", ReleaseCheck).Value("Ignore", Ignore);
}

// The two enums number their shared values differently: `ReleaseCheck` is 1 in `HowToApply` but 0
// here, so convert between them by name and not by number.
void Describe(TypeBuilder<HowToApplyCantSetup>& type) {
    using enum HowToApplyCantSetup;
    type.Value("ReleaseCheck", ReleaseCheck).Value("Ignore", Ignore);
}

void ProjectSettingItemConfig::Describe(TypeBuilder<ProjectSettingItemConfig>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("howToApply", &ProjectSettingItemConfig::howToApply)
        .Field("settingName", &ProjectSettingItemConfig::settingName);
}

} // namespace OrvantaTools
