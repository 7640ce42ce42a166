#pragma once

#include "toolkit/foundation/authoring/ProjectSettingItemConfig.h"
#include "toolkit/foundation/settings/SettingsScriptable.h"
#include "toolkit/foundation/settings/TargetPlatform.h"

#include <vector>

namespace OrvantaTools {

enum class BuildModeType { Develop, Test, Release };
void Describe(TypeBuilder<BuildModeType>& type);

/// What kind of build this is. Without the asset it is a develop build.
class BuildModeSettings : public SettingsScriptable<BuildModeSettings> {
public:
    BuildModeType _mode = BuildModeType::Develop;
    bool IOSEnabled = true;
    bool AndroidEnabled = true;
    std::string releaseErrors;
    std::vector<ProjectSettingItemConfig> configs;

    static BuildModeType mode() { return instance()->_mode; }
    static bool develop() { return mode() == BuildModeType::Develop; }
    static bool test() { return mode() == BuildModeType::Test; }
    static bool release() { return mode() == BuildModeType::Release; }

    bool PlatformEnabled(TargetPlatform platform) const;

    static void Describe(TypeBuilder<BuildModeSettings>& type);

protected:
    std::optional<std::string> SubFolder() const override { return "BuildMode"; }
};

/// Short for the same members of `BuildModeSettings`.
namespace BuildMode {

BuildModeType type();
bool develop();
bool test();
bool release();

} // namespace BuildMode

} // namespace OrvantaTools
