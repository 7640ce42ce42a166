#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <vector>

namespace OrvantaTools::DebugTools {

class DebugPanelItemView;

/// How the debug panel opens and which pages it holds.
class DebugPanelSettings : public SettingsScriptable<DebugPanelSettings> {
public:
    int openPanelPresses = 3;
    float openPanelPressDuration = 2; ///< The real seconds within which those presses must fall.
    bool passwordIfNotDevelop = true;
    /// The access code, compared as decimal text. It comes from the asset alone: no keypad can type the
    /// default.
    int password = -1;
    bool startsShown = false;
    std::vector<std::string> disabledModules;
    std::vector<Ref<DebugPanelItemView>> itemViews; ///< Page templates.

    static void Describe(TypeBuilder<DebugPanelSettings>& type);
};

} // namespace OrvantaTools::DebugTools
