#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/debug/performance/budget/DebugPerformanceSettings.h"
#include "toolkit/debug/performance/views/ShowFPS.h"

#include <string>

namespace OrvantaTools::DebugTools {

/// Shows the budgets against what is spent, and changes the simulated load for the rest of the run. The first
/// one that is created measures the device's speed, which blocks for a second, and then holds the simulated
/// load to that speed's limit.
class PerformanceBudgetDebugView : public Component {
public:
    Ref<ShowFPS> fps;
    Ref<Text> stateLabel;
    Ref<InputField> templateNameInput; ///< A budget row's name, or "CPU" in any letter case.
    Ref<InputField> templateSimulatedCountInput;
    Ref<InputField> templateSimulatedDistanceInput;
    Ref<Text> countLimitNote; ///< Says why a typed count was cut; hidden while none was.

    static Ref<DebugPerformanceSettings> settings() { return DebugPerformanceSettings::instance(); }

    /// Also scatters the simulated copies anew.
    void UpdateShownState();
    /// Infinite until the meter has a reading.
    float GetFrameMS() const { return 1000 / fps->fpsFloat(); }

    /// Throws `FormatError`, changing nothing, when the count is no integer. A count beyond its limit (see
    /// `DebugPerformanceSettings`) is kept as the limit, which the input and the note then show.
    void OnApplySimulatedCountPressed();
    /// Simulates as much as every budget allows, within the limits.
    void OnSimulateAllBudgetTemplates();
    /// Throws `FormatError`, changing nothing, when the distance is no number.
    void OnApplySimulatedTemplatesDist();

    static void Describe(TypeBuilder<PerformanceBudgetDebugView>& type);

protected:
    void OnCreated() override;
    void OnActivated() override { UpdateShownState(); }
    void OnFrame() override;

private:
    std::string shownStateString;
};

} // namespace OrvantaTools::DebugTools
