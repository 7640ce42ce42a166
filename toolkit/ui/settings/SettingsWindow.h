#pragma once

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "toolkit/foundation/settings/SettingsScriptable.h"
#include "toolkit/ui/windows/WindowPrefabSettings.h"

namespace OrvantaTools::UI {

class SettingsModuleSettings;

/// The toolkit's settings window. Its switches and buttons are in its template.
class SettingsWindow : public Window {
public:
    static Ref<SettingsModuleSettings> settings();
    /// Shows the manager's settings window, made from the template of `settings` when there is none.
    static void Show();
};

class SettingsWindowPrefabSettings : public WindowPrefabSettings<SettingsWindow> {
public:
    std::string title() const override { return "Settings window prefab"; }
    std::string defaultPath() const override { return "Assets/OrvantaTools/Settings/SettingsWindow.prefab"; }
};

/// The template of the settings window, and fonts and pictures to replace its own. Each may be absent.
class SettingsModuleSettings : public SettingsScriptable<SettingsModuleSettings> {
public:
    SettingsWindowPrefabSettings window;
    Ref<Font> headerFont;
    Ref<Font> captionFont;
    Ref<Font> infoFont;
    Ref<Sprite> windowPic;
    Ref<Sprite> crossPic;
    Ref<Sprite> onPic;
    Ref<Sprite> offPic;
    Ref<Sprite> starsPic;

    static void Describe(TypeBuilder<SettingsModuleSettings>& type);
};

} // namespace OrvantaTools::UI
