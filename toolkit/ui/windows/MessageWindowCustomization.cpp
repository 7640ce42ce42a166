/*
 * Copies fonts and pictures from the shared settings to the parts of one message window. The base
 * class calls `Customize` at the window's creation, so later changes to the settings do not reach
 * windows that already exist.
 */
#include "toolkit/ui/windows/MessageWindowCustomization.h"

namespace OrvantaTools::UI {

void MessageWindowSettings::Describe(TypeBuilder<MessageWindowSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("headerFont", &MessageWindowSettings::headerFont)
        .Field("messageFont", &MessageWindowSettings::messageFont)
        .Field("okFont", &MessageWindowSettings::okFont)
        .Field("windowPic", &MessageWindowSettings::windowPic)
        .Field("buttonPic", &MessageWindowSettings::buttonPic);
}

void MessageWindowCustomization::Customize() {
    // Needs a settings instance, as it is dereferenced here. Its fields and the parts may be
    // empty, because the helpers skip a pair that lacks either side.
    const MessageWindowSettings& look = *settings();
    SetFont(header, look.headerFont);
    SetFont(message, look.messageFont);
    SetFont(okText, look.okFont);
    SetPic(window, look.windowPic);
    SetPic(button, look.buttonPic);
}

void MessageWindowCustomization::Describe(TypeBuilder<MessageWindowCustomization>& type) {
    type.Base<WindowCustomization>()
        .Field("header", &MessageWindowCustomization::header)
        .Field("message", &MessageWindowCustomization::message)
        .Field("okText", &MessageWindowCustomization::okText)
        .Field("window", &MessageWindowCustomization::window)
        .Field("button", &MessageWindowCustomization::button);
}

} // namespace OrvantaTools::UI
