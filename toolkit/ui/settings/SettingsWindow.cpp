/*
 * Shows the settings window from the template kept in the shared settings, and describes those
 * settings to the type system. The settings are fetched first, because the template is one of
 * their fields.
 */
#include "toolkit/ui/settings/SettingsWindow.h"

namespace OrvantaTools::UI {

// Defined here because the header declares this function where the settings class is still
// incomplete.
Ref<SettingsModuleSettings> SettingsWindow::settings() {
    return SettingsModuleSettings::instance();
}

void SettingsWindow::Show() {
    // `window` is the entry with the title and the default path, and its `prefab` is the template
    // itself.
    Window::Show(settings()->window.prefab);
}

void SettingsModuleSettings::Describe(TypeBuilder<SettingsModuleSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("window", &SettingsModuleSettings::window)
        .Field("headerFont", &SettingsModuleSettings::headerFont)
        .Field("captionFont", &SettingsModuleSettings::captionFont)
        .Field("infoFont", &SettingsModuleSettings::infoFont)
        .Field("windowPic", &SettingsModuleSettings::windowPic)
        .Field("crossPic", &SettingsModuleSettings::crossPic)
        .Field("onPic", &SettingsModuleSettings::onPic)
        .Field("offPic", &SettingsModuleSettings::offPic)
        .Field("starsPic", &SettingsModuleSettings::starsPic);
}

} // namespace OrvantaTools::UI
