/*
 * Declares a settings type with one switch, which stays on unless the stored settings turn it off.
 */
#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

namespace OrvantaTools::ECSGame::Tutorial {

class TutorialSettings : public SettingsScriptable<TutorialSettings> {
public:
    bool enabledByDefaultInDevelop = true;

    static void Describe(TypeBuilder<TutorialSettings>& type);
};

} // namespace OrvantaTools::ECSGame::Tutorial
