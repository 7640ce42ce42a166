/*
 * Keeps the active index and the change event outside the object, so that both can be reached
 * without an instance. `ActivateSet` stores the index before it raises the event, so a listener
 * that reads `activeSet()` finds the new value.
 */
#include "game/look/ThemeSet.h"

#include "engine/core/PerRun.h"
#include "toolkit/foundation/math/RandomDraws.h"

namespace BaseHC::ThemeSet {
namespace {
PerRun<int> activeIndex;
PerRun<Event<int>> changed;
} // namespace

int ThemeSet::activeSet() {
    return *activeIndex;
}

Event<int>& ThemeSet::ThemeSetChanged() {
    return *changed;
}

void ThemeSet::OnCreated() {
    ComponentHasInstance::OnCreated();
    changed->Subscribe(this, &ThemeSet::OnThemeChanged);
    ActivateSet(startSet);
}

Ref<DefaultTheme> ThemeSet::GetThemeAtIndex(int index) const {
    return index >= 0 && index < SetsCount() ? _themes[index] : nullptr;
}

void ThemeSet::ActivateSet(int index) {
    *activeIndex = index < 0 ? Utils::RandomInd(SetsCount()) : index;
    changed->Raise(*activeIndex);
}

// Needed when the event is raised from elsewhere; after `ActivateSet` it stores the same index
// again.
void ThemeSet::OnThemeChanged(int index) {
    *activeIndex = index;
}

void ThemeSet::Describe(TypeBuilder<ThemeSet>& type) {
    type.Base<ComponentHasInstance<ThemeSet>>();
    type.Field("_themes", &ThemeSet::_themes).Private();
    type.Field("startSet", &ThemeSet::startSet).Property("activeSet", &ThemeSet::activeSet);
}

} // namespace BaseHC::ThemeSet
