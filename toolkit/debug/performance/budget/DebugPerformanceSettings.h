#pragma once

#include "toolkit/debug/performance/budget/PerformanceTemplate.h"
#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace OrvantaTools::DebugTools {

struct PerformanceTemplateBudget {
    std::string templateName;
    int budgetCount = 0;    ///< How many live copies are allowed.
    int simulatedCount = 0; ///< How many extra copies stand in front of the camera.

    static void Describe(TypeBuilder<PerformanceTemplateBudget>& type);
};

/// What a frame may cost, and the load that imitates a slower device. Processor work is counted in dummy
/// operations per frame; see `PerformanceBudgetManager`. The simulated load is kept within limits that leave
/// the game playable: loading the asset cuts what lies beyond them.
class DebugPerformanceSettings : public SettingsScriptable<DebugPerformanceSettings> {
public:
    /// The most copies of one template that may be simulated.
    static constexpr int simulatedCountLimit = 10'000;

    /// Switches on the checks and the simulated processor load, in develop builds.
    bool performanceBudgetTracking = false;
    std::vector<PerformanceTemplateBudget> templatesBudget;
    std::int64_t CPUPerformanceSimulatedSpending = 0;
    float templatesSimulationDisp =
        0.1f;                           ///< The radius of the copies' scatter, as a fraction of the distance.
    float templatesSimulationDist = 10; ///< From the main camera to the copies.
    std::vector<Ref<PerformanceTemplate>> performanceTemplatesForSimulation;
    std::int64_t CPUPerformanceBudget = 0;

    /// The budget and the simulated count of the first row of exactly that name; zeros without one.
    std::pair<int, int> GetTemplateSettings(std::string_view templateName) const;
    int GetBudget(std::string_view templateName) const { return GetTemplateSettings(templateName).first; }

    /// The most dummy operations that may be simulated in a frame: one second's worth at this device's
    /// measured speed. None is known before the speed; the manager then stops a frame's load after a second.
    static std::optional<std::int64_t> SimulatedSpendingLimit();
    static int BoundedSimulatedCount(int count) { return std::min(count, simulatedCountLimit); }
    static std::int64_t BoundedSimulatedSpending(std::int64_t spending);
    /// Cuts every simulated count and the simulated spending to their limits.
    void BoundSimulation();

    static void Describe(TypeBuilder<DebugPerformanceSettings>& type);
};

/// What is known about this very device.
class DebugPerformanceLocalSettings : public SettingsScriptable<DebugPerformanceLocalSettings> {
public:
    double cpuSpeed = -1; ///< Dummy operations per second.

    static double CPUSpeed() { return instance()->cpuSpeed; }
    static bool CPUSpeedKnown() { return CPUSpeed() > 0; }

    static void Describe(TypeBuilder<DebugPerformanceLocalSettings>& type);

protected:
    bool inRepository() const override { return false; }
};

} // namespace OrvantaTools::DebugTools
