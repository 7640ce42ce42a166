#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <vector>

namespace OrvantaTools::UI {

/// The parts of a short notice on the screen. It only holds them, for a game that wants to show one.
class InfoNotificationView : public Component {
public:
    Ref<Text> label;
    float duration = 1; ///< Seconds.
    std::vector<Ref<Graphic>> fadeOutItems;

    static void Describe(TypeBuilder<InfoNotificationView>& type);
};

class InfoNotificationSettings : public SettingsScriptable<InfoNotificationSettings> {
public:
    Ref<InfoNotificationView> prefab;

    static void Describe(TypeBuilder<InfoNotificationSettings>& type);
};

} // namespace OrvantaTools::UI
