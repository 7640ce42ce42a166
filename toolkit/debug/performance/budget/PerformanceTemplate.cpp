/*
 * Keeps one shared count of active copies for each template name. In play, an activation adds one
 * and a deactivation takes one away, so the two hooks have to stay paired; outside play,
 * activation only fills in a missing name. PerformanceBudgetManager reads the counts through
 * shownCounts for its budget check.
 */
#include "toolkit/debug/performance/budget/PerformanceTemplate.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"
#include "toolkit/foundation/authoring/AuthoringServices.h"

namespace OrvantaTools::DebugTools {
namespace {

PerRun<std::map<std::string, int>> counts;

bool IsPlaying() {
    return Platform::current().device().app.isPlaying;
}

} // namespace

const std::map<std::string, int>& PerformanceTemplate::shownCounts() {
    return *counts;
}

int PerformanceTemplate::GetCount(const std::string& templateName) {
    // A lookup with find leaves the map as it is, where the index operator would add an entry for
    // an unknown name.
    const auto entry = counts->find(templateName);
    return entry == counts->end() ? 0 : entry->second;
}

void PerformanceTemplate::Describe(TypeBuilder<PerformanceTemplate>& type) {
    type.Field("templateName", &PerformanceTemplate::templateName);
}

void PerformanceTemplate::OnActivated() {
    if (IsPlaying()) {
        ChangeCount(1);
    } else if (templateName.empty()) {
        templateName = name();
        SettingsScriptableUtils::SetChanged(transform());
    }
}

void PerformanceTemplate::OnDeactivated() {
    if (IsPlaying())
        ChangeCount(-1);
}

// The first use of a name creates its entry at 0. The name must not change while the copy is
// active, or the decrement goes to another entry and the old one stays too high.
void PerformanceTemplate::ChangeCount(int delta) {
    (*counts)[templateName] += delta;
}

} // namespace OrvantaTools::DebugTools
