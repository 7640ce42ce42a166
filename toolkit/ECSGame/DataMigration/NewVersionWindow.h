#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/ui/windows/Window.h"
#include "toolkit/ui/windows/WindowPrefabSettings.h"

#include <string>

namespace OrvantaTools::ECSGame::DataMigration {

/// Tells the player what has changed in a new version.
class NewVersionWindow : public UI::Window {
public:
    Ref<Text> title;
    Ref<Text> whatsNew;

    static void Describe(TypeBuilder<NewVersionWindow>& type);
};

class WhatsNewTemplate : public UI::WindowPrefabSettings<NewVersionWindow> {
public:
    std::string title() const override { return "What's new window"; }
    std::string defaultPath() const override;
};

} // namespace OrvantaTools::ECSGame::DataMigration
