#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "toolkit/ui/widgets/TabView.h"

#include <vector>

namespace OrvantaTools::DebugTools {

/// Notes of the authoring tool on how a panel is put together. The running panel goes by
/// `DebugPanelSettings`.
class DebugMenuEditor : public Component {
public:
    std::vector<Ref<GameObject>> tabs;
    Ref<Button> tabButtonTemplate;
    Ref<UI::TabView> tabView;
    Ref<Transform> tabsParent;

    Ref<GameObject> logsTemplate, adsTemplate, iapTemplate, configTemplate, performanceTemplate,
        ecsCommonTemplate, chromaKeyTemplate;
    bool logs = false, ads = false, iap = false, config = false, performance = false, ecsCommon = false,
         chromaKey = false;

    static void Describe(TypeBuilder<DebugMenuEditor>& type);
};

} // namespace OrvantaTools::DebugTools
