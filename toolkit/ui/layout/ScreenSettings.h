#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <map>
#include <string>

namespace OrvantaTools::UI {

/// How far the safe area lies inside each edge of the screen, in pixels.
struct ScreenMargins {
    int topMargin = 0;
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;

    bool operator==(const ScreenMargins&) const = default;

    static void Describe(TypeBuilder<ScreenMargins>& type);
};

/// The screen's safe area as margins. They are never cached.
class ScreenSettings : public SettingsScriptable<ScreenSettings> {
public:
    /// Stands in for the safe area inside an authoring tool.
    ScreenMargins marginsInEditor;

    /// The top margins of device models whose own report is not trusted.
    static const std::map<std::string, int> hardcodedNotchSize;

    static ScreenMargins margins();
    /// Replaces the top margin when this device's model is in `hardcodedNotchSize`.
    static void ApplyHardcodedMargins(ScreenMargins& margins);
    static int notchHeight() { return margins().topMargin; }

    static void Describe(TypeBuilder<ScreenSettings>& type);
};

} // namespace OrvantaTools::UI
