/*
 * Times the scripts of each frame, holds their mean and the live template counts against budgets,
 * and adds artificial load. The two components added in OnCreated bracket the frame: the first
 * restarts a stopwatch, the last stops it and pushes the time into a window whose mean goes to the
 * static readers. OnFrame runs between them, so the simulated processor load is part of the
 * measured time. Costs become dummy operations through the speed that CalcCPUSpeed stores, and
 * without a speed the processor budget never counts as exceeded.
 */
#include "toolkit/debug/performance/budget/PerformanceBudgetManager.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/reflect/Attributes.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Transform.h"
#include "toolkit/foundation/math/RandomDraws.h"
#include "toolkit/foundation/settings/BuildMode.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace OrvantaTools::DebugTools {
namespace {

constexpr std::size_t measuredFrames = 100;

struct ScriptTimes {
    std::int64_t lastFrameMS = 0;
    float meanMS = 0;
};

// Kept outside the manager, so the static readers need no instance and give 0 before the first
// measured frame ends.
PerRun<ScriptTimes> scriptTimes;

// Draws points from the cube between -1 and 1 until one lies within the unit sphere, so the cube's
// corners do not thicken the scatter in their directions. The sphere fills about 52% of the cube,
// which makes about two draws on average.
Vector3 RandomInsideUnitSphere() {
    for (;;) {
        const Vector3 point{Utils::Random(-1.f, 1.f), Utils::Random(-1.f, 1.f), Utils::Random(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

Ref<PerformanceTemplate> TemplateForSimulation(const std::string& templateName) {
    for (const Ref<PerformanceTemplate> candidate :
         PerformanceBudgetManager::settings()->performanceTemplatesForSimulation)
        if (candidate->templateName == templateName)
            return candidate;
    throw NullReferenceError(fmt::format("there is no template \"{}\" to simulate", templateName));
}

} // namespace

std::int64_t PerformanceBudgetManager::lastFrameScriptsElapsedMS() {
    return scriptTimes->lastFrameMS;
}

float PerformanceBudgetManager::scriptsMSPerFrame() {
    return scriptTimes->meanMS;
}

float PerformanceBudgetManager::GetCPUItemsSpent() {
    if (!DebugPerformanceLocalSettings::CPUSpeedKnown())
        return std::numeric_limits<float>::quiet_NaN();
    // A mean of 4 ms at 2,000,000 operations per second gives 4 * 0.001 * 2,000,000 = 8,000
    // operations.
    return RoundHalfToEven(scriptsMSPerFrame() * 0.001f *
                           static_cast<float>(DebugPerformanceLocalSettings::CPUSpeed()));
}

void PerformanceBudgetManager::OnLastScriptFinishedFrame() {
    scriptsTotalSW.Stop();
    std::vector<std::int64_t>& frames = lastFramesScriptsElapsedMS;
    // A full window loses its oldest frame before the new one goes in, so it stays within the
    // capacity reserved in OnCreated.
    if (frames.size() == measuredFrames)
        frames.erase(frames.begin());
    // Each frame is cut to whole milliseconds before averaging, so a frame of 0.9 ms counts as 0.
    frames.push_back(scriptsTotalSW.elapsedMilliseconds());
    *scriptTimes = {frames.back(), static_cast<float>(std::reduce(frames.begin(), frames.end())) /
                                       static_cast<float>(frames.size())};
}

void PerformanceBudgetManager::CalcCPUSpeed() {
    double count = 0;
    for (simulationSW.Restart(); simulationSW.elapsedTicks() < Stopwatch::ticksPerSecond; ++count)
        DoDummyCPUOperation();
    simulationSW.Stop();
    // The last operation overruns the second a little, so the count is divided by the time really
    // taken: 2,000,000 operations in 10,000,400 ticks give about 1,999,920 per second.
    DebugPerformanceLocalSettings::instance()->cpuSpeed =
        count / (static_cast<double>(simulationSW.elapsedTicks()) / Stopwatch::ticksPerSecond);
}

void PerformanceBudgetManager::DoDummyCPUOperation() {
    // The work done here is the unit of the stored speed, the simulated spending and the processor
    // budget. Changing it makes all three mean something else, and the speed has to be measured
    // again.
    for (int i = 0; i < 100; ++i) {
        const float x = std::sin(std::pow(std::sqrt(static_cast<float>(Utils::Random(10, 1000))), 2.4f));
        dummyCount = x * x + (x * 32) / (x / 3);
    }
}

void PerformanceBudgetManager::UpdatePreabs() {
    if (templatesBudgetExceededErrorWritten)
        return;
    // The countdown starts at 0, so the first call checks at once and later ones wait out the
    // interval.
    remainingToCheckTemplates -= Time::deltaTime();
    if (remainingToCheckTemplates > 0)
        return;
    remainingToCheckTemplates = TemplatesCheckInterval;
    // Simulated copies carry the same component and count too while active. An entry that has
    // fallen back to 0 does not exceed even the budget of 0 that a missing row gives.
    for (const auto& [templateName, count] : PerformanceTemplate::shownCounts())
        templatesBudgetExceededErrorWritten |= count > settings()->GetBudget(templateName);
}

void PerformanceBudgetManager::UpdateCPUPerformanceSimlation() {
    simulationSW.Restart();
    // Until the device's speed is known nothing bounds the count, and a frame without an end would hold the
    // panel that could set it back.
    for (std::int64_t left = settings()->CPUPerformanceSimulatedSpending;
         left > 0 && simulationSW.elapsedTicks() < Stopwatch::ticksPerSecond; --left)
        DoDummyCPUOperation();
    simulationSW.Stop();
}

void PerformanceBudgetManager::UpdateErrorIfCPUBudgetExceeded() {
    // While the speed is unknown the left side is not-a-number, the comparison is false and the
    // flag keeps its value.
    cpuBudgetExceededErrorWritten |=
        GetCPUItemsSpent() > static_cast<float>(settings()->CPUPerformanceBudget);
}

void PerformanceBudgetManager::UpdateCPUPerformance() {
    UpdateCPUPerformanceSimlation();
    UpdateErrorIfCPUBudgetExceeded();
}

void PerformanceBudgetManager::UpdateSimulatedTemplates() {
    for (const PerformanceTemplateBudget& row : settings()->templatesBudget) {
        // Rows of the same name share one queue, so the count of the last such row holds.
        std::deque<Ref<PerformanceTemplate>>& copies = simulatedTemplates[row.templateName];
        std::erase(copies, nullptr); // The copies go with the camera of their scene.
        // The lower bound of 0 makes a negative count empty the queue. Without it the loop would
        // go on to take the front of an empty one.
        for (; std::ssize(copies) > std::max(row.simulatedCount, 0); copies.pop_front())
            Destroy(copies.front()->gameObject());
        while (std::ssize(copies) < row.simulatedCount)
            copies.push_back(
                Instantiate(TemplateForSimulation(row.templateName), Camera::main()->transform()));
        for (const Ref<PerformanceTemplate> copy : copies) {
            // With a scatter of 0.1 and a distance of 10, a copy lands within 1 unit of the point
            // 10 units along the camera's local z axis.
            const Vector3 scatter = RandomInsideUnitSphere() * settings()->templatesSimulationDisp;
            copy->transform()->setLocalPosition((Vector3(0, 0, 1) + scatter) *
                                                settings()->templatesSimulationDist);
        }
    }
}

void PerformanceBudgetManager::Describe(TypeBuilder<PerformanceBudgetManager>& type) {
    type.Base<ComponentSingleton>();
}

void PerformanceBudgetManager::OnCreated() {
    ComponentSingleton::OnCreated();
    lastFramesScriptsElapsedMS.reserve(measuredFrames);
    gameObject()->AddComponent<CPUTimeMeasuringFirstComponent>();
    gameObject()->AddComponent<CPUTimeMeasuringLastComponent>();
}

void PerformanceBudgetManager::OnFrame() {
    // This holds back only the checks and the processor load. Measuring goes on regardless, and
    // the simulated copies are placed from OnActivated.
    if (!BuildModeSettings::develop() || !settings()->performanceBudgetTracking)
        return;
    UpdatePreabs();
    UpdateCPUPerformance();
}

void CPUTimeMeasuringFirstComponent::Describe(TypeBuilder<CPUTimeMeasuringFirstComponent>& type) {
    // Scripts that ran ahead of this hook would be missing from the measured time.
    type.Attribute(RunsFirst{});
}

void CPUTimeMeasuringLastComponent::Describe(TypeBuilder<CPUTimeMeasuringLastComponent>& type) {
    type.Attribute(RunsLast{});
}

} // namespace OrvantaTools::DebugTools
