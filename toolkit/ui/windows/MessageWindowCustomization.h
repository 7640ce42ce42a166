#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"
#include "toolkit/ui/windows/WindowCustomization.h"

namespace OrvantaTools::UI {

/// The look of the message window. Each field may be absent.
class MessageWindowSettings : public SettingsScriptable<MessageWindowSettings> {
public:
    Ref<Font> headerFont;
    Ref<Font> messageFont;
    Ref<Font> okFont;
    Ref<Sprite> windowPic;
    Ref<Sprite> buttonPic;

    static void Describe(TypeBuilder<MessageWindowSettings>& type);
};

/// Applies `MessageWindowSettings` to the parts of a message window.
class MessageWindowCustomization : public WindowCustomization {
public:
    Ref<Text> header;
    Ref<Text> message;
    Ref<Text> okText;
    Ref<Image> window;
    Ref<Image> button;

    static Ref<MessageWindowSettings> settings() { return MessageWindowSettings::instance(); }
    void Customize() override;

    static void Describe(TypeBuilder<MessageWindowCustomization>& type);
};

} // namespace OrvantaTools::UI
