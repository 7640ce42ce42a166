#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

namespace OrvantaTools {

class FrameRateSettings : public SettingsScriptable<FrameRateSettings> {
public:
    bool defaultFPSEnabled = true; ///< Whether the toolkit sets the target frame rate at all.
    int defaultFPS = 60;

    static void Describe(TypeBuilder<FrameRateSettings>& type);
};

namespace FrameRate {

inline constexpr int HighFPS = 60;
inline constexpr int LowFPS = 30;

/// When the settings allow it, sets the target frame rate to the preference "defaultFPSSet", or else to
/// theirs.
void Init();

} // namespace FrameRate

} // namespace OrvantaTools
