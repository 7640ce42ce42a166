/*
 * Connects a button, when one is set, to showing the settings window.
 */
#include "toolkit/ui/settings/OpenSettings.h"

#include "toolkit/ui/settings/SettingsWindow.h"

namespace OrvantaTools::UI {

void OpenSettings::OnOpenSettingsPressed() {
    SettingsWindow::Show();
}

void OpenSettings::OnCreated() {
    // The pointer is to a virtual method, so a press reaches a derived class's override without
    // another subscription.
    if (button)
        button->onClick.Subscribe(this, &OpenSettings::OnOpenSettingsPressed);
}

void OpenSettings::Describe(TypeBuilder<OpenSettings>& type) {
    type.Field("button", &OpenSettings::button)
        .Method("OnOpenSettingsPressed", &OpenSettings::OnOpenSettingsPressed);
}

} // namespace OrvantaTools::UI
