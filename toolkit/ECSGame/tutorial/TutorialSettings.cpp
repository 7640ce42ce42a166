/*
 * Registers the tutorial settings' single switch for reflection, with the settings base
 * instantiated for this same class.
 */
#include "toolkit/ECSGame/tutorial/TutorialSettings.h"

namespace OrvantaTools::ECSGame::Tutorial {

void TutorialSettings::Describe(TypeBuilder<TutorialSettings>& type) {
    type.Base<SettingsScriptable<TutorialSettings>>().Field("enabledByDefaultInDevelop",
                                                            &TutorialSettings::enabledByDefaultInDevelop);
}

} // namespace OrvantaTools::ECSGame::Tutorial
