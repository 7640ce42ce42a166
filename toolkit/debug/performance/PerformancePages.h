#pragma once

#include "toolkit/debug/panel/ModuleDebugPanel.h"
#include "toolkit/debug/performance/budget/PerformanceBudgetManager.h"

#include <string>

namespace OrvantaTools::DebugTools {

/// The tab of the performance views. Registering it starts the measuring of frames.
class PerformanceDebugView : public OVTModuleDebugPanel {
public:
    std::string tab() const override { return "Performance"; }
    std::string module() const override { return "DEBUG_PERFORMANCE"; }
    bool wholeTab() const override { return true; }
    void OnDebugPanelCreated() override { PerformanceBudgetManager::EnsureExists(); }
};

/// The page for the frame rate. Registering it starts the measuring too.
class TargetFrameRateDebugView : public OVTModuleDebugPanel {
public:
    std::string tab() const override { return "common"; }
    std::string module() const override { return "EDITOR_TOOLS"; }
    void OnDebugPanelCreated() override { PerformanceBudgetManager::EnsureExists(); }
};

} // namespace OrvantaTools::DebugTools
