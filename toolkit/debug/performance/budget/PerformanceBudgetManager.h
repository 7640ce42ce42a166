#pragma once

#include "toolkit/debug/performance/budget/DebugPerformanceSettings.h"
#include "toolkit/debug/performance/probes/Stopwatch.h"
#include "toolkit/foundation/scene/ComponentSingleton.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace OrvantaTools::DebugTools {

/// Measures what the scripts of a frame cost, holds that and the live template copies against their budgets,
/// and adds the simulated load. Its unit of work, a fixed dummy operation, compares across devices.
class PerformanceBudgetManager : public ComponentSingleton<PerformanceBudgetManager> {
public:
    static constexpr float TemplatesCheckInterval = 3; ///< Seconds of scaled time.

    // Both stay set for the rest of the run.
    bool templatesBudgetExceededErrorWritten = false;
    bool cpuBudgetExceededErrorWritten = false;

    static Ref<DebugPerformanceSettings> settings() { return DebugPerformanceSettings::instance(); }

    static std::int64_t lastFrameScriptsElapsedMS();
    /// The mean of the last 100 frames; 0 before the first.
    static float scriptsMSPerFrame();
    /// That mean in whole dummy operations; not-a-number until the device's speed is known.
    static float GetCPUItemsSpent();

    void OnFirstScriptStartedFrame() { scriptsTotalSW.Restart(); }
    void OnLastScriptFinishedFrame();

    /// Blocks for a second to find `DebugPerformanceLocalSettings::cpuSpeed`.
    void CalcCPUSpeed();
    void DoDummyCPUOperation();

    /// Holds the live copies against their budgets, once in each `TemplatesCheckInterval`.
    void UpdatePreabs();
    /// Spends the simulated load of one frame, but never more than a second.
    void UpdateCPUPerformanceSimlation();
    void UpdateErrorIfCPUBudgetExceeded();
    /// The last two, in that order.
    void UpdateCPUPerformance();

    /// Brings the simulated copies to their counts, dropping the oldest first, and scatters all of them anew.
    /// Throws `NullReferenceError` at a row that needs a copy without its template or a main camera.
    void UpdateSimulatedTemplates();

    static void Describe(TypeBuilder<PerformanceBudgetManager>& type);

protected:
    void OnCreated() override;
    void OnActivated() override { UpdateSimulatedTemplates(); }
    void OnFrame() override;

private:
    float remainingToCheckTemplates = 0;
    Stopwatch scriptsTotalSW;
    std::vector<std::int64_t> lastFramesScriptsElapsedMS; ///< Oldest first.
    Stopwatch simulationSW;
    volatile float dummyCount = 0; ///< Volatile, so that the dummy work is not optimised away.
    std::map<std::string, std::deque<Ref<PerformanceTemplate>>> simulatedTemplates;
};

/// Starts the manager's measurement ahead of every other per-frame hook.
class CPUTimeMeasuringFirstComponent : public Component {
public:
    static void Describe(TypeBuilder<CPUTimeMeasuringFirstComponent>& type);

protected:
    void OnFrame() override { PerformanceBudgetManager::instance()->OnFirstScriptStartedFrame(); }
};

/// Ends it after every other after-frame hook.
class CPUTimeMeasuringLastComponent : public Component {
public:
    static void Describe(TypeBuilder<CPUTimeMeasuringLastComponent>& type);

protected:
    void OnLateFrame() override { PerformanceBudgetManager::instance()->OnLastScriptFinishedFrame(); }
};

} // namespace OrvantaTools::DebugTools
