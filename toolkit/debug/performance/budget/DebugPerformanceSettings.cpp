/*
 * Looks up the budget row of a template and keeps the simulated load within its limits. When the
 * settings asset is read, the hook registered in Describe calls BoundSimulation, which cuts the
 * count in each row and then the processor spending. The limit on spending rests on the speed kept
 * in the device's local settings, so spending passes uncut while that speed is unknown.
 */
#include "toolkit/debug/performance/budget/DebugPerformanceSettings.h"

#include "engine/core/Math.h"

namespace OrvantaTools::DebugTools {

void PerformanceTemplateBudget::Describe(TypeBuilder<PerformanceTemplateBudget>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("templateName", &PerformanceTemplateBudget::templateName)
        .Field("budgetCount", &PerformanceTemplateBudget::budgetCount)
        .Field("simulatedCount", &PerformanceTemplateBudget::simulatedCount);
}

std::pair<int, int> DebugPerformanceSettings::GetTemplateSettings(std::string_view templateName) const {
    const auto row =
        std::ranges::find(templatesBudget, templateName, &PerformanceTemplateBudget::templateName);
    // A template without a row gets a budget of 0, so a single live copy already exceeds it in
    // PerformanceBudgetManager::UpdatePreabs.
    return row == templatesBudget.end() ? std::pair(0, 0) : std::pair(row->budgetCount, row->simulatedCount);
}

std::optional<std::int64_t> DebugPerformanceSettings::SimulatedSpendingLimit() {
    if (!DebugPerformanceLocalSettings::CPUSpeedKnown())
        return std::nullopt;
    // The speed is counted in operations per second, so one second's worth is the speed itself.
    return SaturatingCast<std::int64_t>(DebugPerformanceLocalSettings::CPUSpeed());
}

std::int64_t DebugPerformanceSettings::BoundedSimulatedSpending(std::int64_t spending) {
    const std::optional<std::int64_t> limit = SimulatedSpendingLimit();
    // With a limit of 5,000,000, a spending of 8,000,000 becomes 5,000,000 and one of 3,000,000
    // stays. Only the upper end is cut, so a negative value passes through.
    return limit ? std::min(spending, *limit) : spending;
}

void DebugPerformanceSettings::BoundSimulation() {
    for (PerformanceTemplateBudget& row : templatesBudget)
        row.simulatedCount = BoundedSimulatedCount(row.simulatedCount);
    CPUPerformanceSimulatedSpending = BoundedSimulatedSpending(CPUPerformanceSimulatedSpending);
}

void DebugPerformanceSettings::Describe(TypeBuilder<DebugPerformanceSettings>& type) {
    using Self = DebugPerformanceSettings;
    type.Base<SettingsScriptable>()
        .Attribute(AssetSource{.folder = "settings",
                               .read = [](Asset& asset) { static_cast<Self&>(asset).BoundSimulation(); }})
        .Field("performanceBudgetTracking", &Self::performanceBudgetTracking)
        .Field("templatesBudget", &Self::templatesBudget)
        .Field("CPUPerformanceSimulatedSpending", &Self::CPUPerformanceSimulatedSpending)
        .Field("templatesSimulationDisp", &Self::templatesSimulationDisp)
        .Field("templatesSimulationDist", &Self::templatesSimulationDist)
        .Field("performanceTemplatesForSimulation", &Self::performanceTemplatesForSimulation)
        .Field("CPUPerformanceBudget", &Self::CPUPerformanceBudget);
}

void DebugPerformanceLocalSettings::Describe(TypeBuilder<DebugPerformanceLocalSettings>& type) {
    type.Base<SettingsScriptable>().Field("cpuSpeed", &DebugPerformanceLocalSettings::cpuSpeed);
}

} // namespace OrvantaTools::DebugTools
