#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

namespace OrvantaTools::ECSGame {

/// The version that this program writes into its saves.
class DataVersion : public SettingsScriptable<DataVersion> {
public:
    int _versionInd = 1;

    /// 0 when there is no settings object.
    static int versionInd();

    static void Describe(TypeBuilder<DataVersion>& type);
};

} // namespace OrvantaTools::ECSGame
