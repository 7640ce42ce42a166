/*
 * Registers the build modes and their settings for reflection, and answers questions about the
 * current mode. The BuildMode functions keep no state: each forwards to BuildModeSettings, which
 * reads the mode from the settings instance on every call, so a changed mode shows at once.
 */
#include "toolkit/foundation/settings/BuildMode.h"

namespace OrvantaTools {

void Describe(TypeBuilder<BuildModeType>& type) {
    using enum BuildModeType;
    type.Value("Develop", Develop).Value("Test", Test).Value("Release", Release);
}

bool BuildModeSettings::PlatformEnabled(TargetPlatform platform) const {
    // Every platform other than IOS is answered by the Android switch.
    return platform == TargetPlatform::IOS ? IOSEnabled : AndroidEnabled;
}

void BuildModeSettings::Describe(TypeBuilder<BuildModeSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("_mode", &BuildModeSettings::_mode)
        .Field("IOSEnabled", &BuildModeSettings::IOSEnabled)
        .Field("AndroidEnabled", &BuildModeSettings::AndroidEnabled)
        .Field("releaseErrors", &BuildModeSettings::releaseErrors)
        .Field("configs", &BuildModeSettings::configs);
}

BuildModeType BuildMode::type() {
    return BuildModeSettings::mode();
}

bool BuildMode::develop() {
    return BuildModeSettings::develop();
}

bool BuildMode::test() {
    return BuildModeSettings::test();
}

bool BuildMode::release() {
    return BuildModeSettings::release();
}

} // namespace OrvantaTools
