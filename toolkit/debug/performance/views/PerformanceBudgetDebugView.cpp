/*
 * Lets a tester compare shown templates and CPU work with their budgets and alter the simulated
 * load. Button handlers parse the inputs, write into the shared settings and then call
 * UpdateShownState, which updates the simulated templates and rebuilds a cached text. Each frame
 * puts that cached text in front of live frame and CPU figures. The settings object is shared, so
 * a change made here is seen by its other users as well.
 */
#include "toolkit/debug/performance/views/PerformanceBudgetDebugView.h"

#include "engine/core/Unicode.h"
#include "toolkit/debug/performance/budget/PerformanceBudgetManager.h"
#include "toolkit/debug/performance/budget/PerformanceTemplate.h"
#include "toolkit/debug/performance/views/LimitNote.h"
#include "toolkit/debug/widgets/NumberText.h"
#include "toolkit/foundation/text/DisplayText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace OrvantaTools::DebugTools {
namespace {

template <class T>
T ReadNumber(Ref<InputField> input) {
    // Parsing yields an empty optional for unsuitable text, which becomes an exception so that
    // callers stop before they write any setting.
    if (const std::optional<T> number = NumberText::Parse<T>(input->text()))
        return *number;
    throw FormatError(fmt::format("\"{}\" is not a number of the kind that is needed", input->text()));
}

} // namespace

void PerformanceBudgetDebugView::UpdateShownState() {
    // Comes before the counts are read, so that the text is built after the simulated templates
    // have been updated.
    PerformanceBudgetManager::instance()->UpdateSimulatedTemplates();
    shownStateString = "template shown/budget (simulated)\n";
    for (const auto& [templateName, count] : PerformanceTemplate::shownCounts()) {
        // Only templates present in the shown counts get a line; a budget row without a count
        // there is not listed.
        const auto [budget, simulated] = settings()->GetTemplateSettings(templateName);
        shownStateString += fmt::format("{} {}/{} ({})\n", templateName, count, budget, simulated);
    }
    shownStateString += fmt::format("CPU speed = {} items/sec\n",
                                    Utils::ToStringWithSuffixes(DebugPerformanceLocalSettings::CPUSpeed()));
}

void PerformanceBudgetDebugView::OnApplySimulatedCountPressed() {
    const int count = ReadNumber<int>(templateSimulatedCountInput);
    // "CPU" is compared without regard to case and is tested first, so a template row of that name
    // could not be reached. Row names below must match exactly.
    if (Unicode::ToUpper(templateNameInput->text()) == "CPU") {
        settings()->CPUPerformanceSimulatedSpending =
            DebugPerformanceSettings::BoundedSimulatedSpending(count);
        // Compares the typed count with the stored one, so it has to come after the bounded
        // assignment.
        ShowLimit(*templateSimulatedCountInput, *countLimitNote, count,
                  settings()->CPUPerformanceSimulatedSpending,
                  fmt::format("At most {} operations a frame, a second's work here",
                              DebugPerformanceSettings::SimulatedSpendingLimit().value_or(0)));
    } else {
        std::vector<PerformanceTemplateBudget>& rows = settings()->templatesBudget;
        const auto row =
            std::ranges::find(rows, templateNameInput->text(), &PerformanceTemplateBudget::templateName);
        // An unknown name leaves the settings, the note and the state text as they were.
        if (row == rows.end())
            return;
        row->simulatedCount = DebugPerformanceSettings::BoundedSimulatedCount(count);
        ShowLimit(
            *templateSimulatedCountInput, *countLimitNote, count, row->simulatedCount,
            fmt::format("At most {} copies of a template", DebugPerformanceSettings::simulatedCountLimit));
    }
    UpdateShownState();
}

void PerformanceBudgetDebugView::OnSimulateAllBudgetTemplates() {
    for (PerformanceTemplateBudget& row : settings()->templatesBudget)
        row.simulatedCount = row.budgetCount;
    settings()->CPUPerformanceSimulatedSpending = settings()->CPUPerformanceBudget;
    // The budgets above are copied without a limit, so this call must come after both copies and
    // before the state is shown.
    settings()->BoundSimulation();
    UpdateShownState();
}

void PerformanceBudgetDebugView::OnApplySimulatedTemplatesDist() {
    // The number is parsed before the assignment takes place, so a failed parse keeps the old
    // distance.
    settings()->templatesSimulationDist = ReadNumber<float>(templateSimulatedDistanceInput);
    UpdateShownState();
}

void PerformanceBudgetDebugView::Describe(TypeBuilder<PerformanceBudgetDebugView>& type) {
    using Self = PerformanceBudgetDebugView;
    type.Field("fps", &Self::fps)
        .Field("stateLabel", &Self::stateLabel)
        .Field("templateNameInput", &Self::templateNameInput)
        .Field("templateSimulatedCountInput", &Self::templateSimulatedCountInput)
        .Field("templateSimulatedDistanceInput", &Self::templateSimulatedDistanceInput)
        .Field("countLimitNote", &Self::countLimitNote)
        .Method("OnApplySimulatedCountPressed", &Self::OnApplySimulatedCountPressed)
        .Method("OnSimulateAllBudgetTemplates", &Self::OnSimulateAllBudgetTemplates)
        .Method("OnApplySimulatedTemplatesDist", &Self::OnApplySimulatedTemplatesDist);
}

void PerformanceBudgetDebugView::OnCreated() {
    // The speed is measured only if it is not yet known, and before the load is bounded, because
    // the spending limit depends on it.
    if (!DebugPerformanceLocalSettings::CPUSpeedKnown())
        PerformanceBudgetManager::instance()->CalcCPUSpeed();
    settings()->BoundSimulation();
}

void PerformanceBudgetDebugView::OnFrame() {
    // The meter reads 0 until its first reading, which would make the frame time infinite and
    // unfit for rounding, so 0 is shown instead. At 50 frames a second the time is 1000 / 50 = 20
    // ms.
    stateLabel->setText(fmt::format("{}fps = {}, dt = {}ms\nCPU {}/{} ({})", shownStateString, fps->fps(),
                                    fps->fpsFloat() > 0 ? RoundToInt(GetFrameMS()) : 0,
                                    Utils::ToString(PerformanceBudgetManager::GetCPUItemsSpent(), 0),
                                    settings()->CPUPerformanceBudget,
                                    settings()->CPUPerformanceSimulatedSpending));
}

} // namespace OrvantaTools::DebugTools
