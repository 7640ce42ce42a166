#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <vector>

namespace OrvantaTools {

struct CrossMarketingShowFlag {
    int id = -1;
    bool show = false;

    static void Describe(TypeBuilder<CrossMarketingShowFlag>& type);
};

/// Which of the promoted apps this game shows.
class CrossMarketingShowSettings : public SettingsScriptable<CrossMarketingShowSettings> {
public:
    std::vector<CrossMarketingShowFlag> data;

    static void Describe(TypeBuilder<CrossMarketingShowSettings>& type);
};

} // namespace OrvantaTools
