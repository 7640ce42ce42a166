#pragma once

#include "toolkit/debug/panel/DebugPanelItemView.h"
#include "toolkit/foundation/settings/DefinesSettings.h"

#include <string>

namespace OrvantaTools::DebugTools {

/// Base of the page of a toolkit module.
class OVTModuleDebugPanel : public DebugPanelItemView {
public:
    virtual std::string module() const = 0;
    virtual std::string tab() const = 0;

    Place whereToShow() const override { return {tab(), module()}; }
    float sortPriority() const override { return -1; }
    bool showInDebugPanel() const override { return DefinesSettings::Exists(module()); }

    static void Describe(TypeBuilder<OVTModuleDebugPanel>& type) { type.Base<DebugPanelItemView>(); }
};

/// Base of the page of an entity framework module.
class ECSModuleDebugPanel : public OVTModuleDebugPanel {
public:
    float sortPriority() const override { return -0.5f; }

    static void Describe(TypeBuilder<ECSModuleDebugPanel>& type) { type.Base<OVTModuleDebugPanel>(); }
};

} // namespace OrvantaTools::DebugTools
