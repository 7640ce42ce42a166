#pragma once

#include "engine/ui/controls/Toggle.h"
#include "toolkit/debug/ChromaKey/SceneDisablingView.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"

#include <string>

namespace OrvantaTools::DebugTools::ChromaKey {

/// The page that holds the scene browser. It does not act on its own references.
class ChromaKeyDebugView : public OVTModuleDebugPanel {
public:
    Ref<Toggle> enabledCheckbox;
    Ref<GameObject> enabledParent;
    Ref<SceneDisablingView> sceneDisabling;

    std::string tab() const override { return "ChromaKey"; }
    std::string module() const override { return "CHROMA_KEY"; }
    bool wholeTab() const override { return true; }

    static void Describe(TypeBuilder<ChromaKeyDebugView>& type);
};

} // namespace OrvantaTools::DebugTools::ChromaKey
