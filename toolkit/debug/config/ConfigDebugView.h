#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "toolkit/debug/config/DebugPanelConfigEditor.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"
#include "toolkit/ui/widgets/TabView.h"

#include <string>
#include <vector>

namespace OrvantaTools::DebugTools {

/// The page with an inner tab for each balance configuration. Edits last for the run, unless they are
/// exported.
class ConfigDebugView : public OVTModuleDebugPanel {
public:
    Ref<Button> tabButtonTemplate;
    Ref<ConfigEditorFromComponent> tabTemplate;
    Ref<UI::TabView> tabsView;
    Ref<Transform> tabsParent;

    /// The page created last; empty before the tab is first shown.
    static Ref<ConfigDebugView> instance() { return instance_; }

    std::string tab() const override { return "Config"; }
    std::string module() const override { return "DEBUG_CONFIG"; }
    bool wholeTab() const override { return true; }

    /// Makes the inner tabs anew. It leaves `BalanceSettings::instances` sorted by name, like the tabs.
    void UpdateView();
    /// Reads every shown value again. It runs by itself after each imported configuration.
    void UpdateConfigValuesView();

    static void Describe(TypeBuilder<ConfigDebugView>& type);

protected:
    void OnCreated() override;

private:
    static inline Ref<ConfigDebugView> instance_;

    std::vector<Ref<ConfigEditorFromComponent>> configEditors;
};

} // namespace OrvantaTools::DebugTools
