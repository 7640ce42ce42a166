/*
 * Pauses and resumes game logic in two ways, one through the world root's running type and the
 * other by disabling components across the scene. The base view turns clicks into Switch calls,
 * and the derived views then call ShowEnabled to swap the buttons. The component view remembers
 * what it disabled, and that list doubles as its state.
 */
#include "toolkit/debug/performance/views/LogicSwitchViews.h"

#include "engine/scene/Transform.h"
#include "toolkit/debug/panel/DebugPanel.h"
#include "toolkit/foundation/scene/SceneSearch.h"

#include <utility>

namespace OrvantaTools::DebugTools {

void LogicSwitchView::ShowEnabled(bool running) {
    disableButton->gameObject()->SetActive(running);
    enableButton->gameObject()->SetActive(!running);
}

void LogicSwitchView::Describe(TypeBuilder<LogicSwitchView>& type) {
    type.Field("enableButton", &LogicSwitchView::enableButton)
        .Field("disableButton", &LogicSwitchView::disableButton);
}

void LogicSwitchView::OnCreated() {
    // The logic is taken to be running at creation, so the disable button comes first.
    ShowEnabled(true);
    enableButton->onClick.Subscribe(this, [this] { Switch(true); });
    disableButton->onClick.Subscribe(this, [this] { Switch(false); });
}

void DebugControllersPerformance::SetControllersEnabled(bool on) {
    if (!root())
        return;
    root()->runningType = on ? ECSGame::GameRunningType::Auto : ECSGame::GameRunningType::Manual;
    ShowEnabled(on);
}

void DebugComponentsPerformance::DisableAllScripts() {
    const Ref<DebugPanel> panel = GetComponentInParent<DebugPanel>();
    disabled = Utils::FindSceneObjectsWithInactive<Component>();
    // The search also returns engine and tool components, which are dropped from the list here.
    // Without a parent panel, only the name prefixes exempt a component.
    std::erase_if(disabled, [panel](Ref<Component> component) {
        const std::string& fullName = component->type().fullName;
        return fullName.starts_with("Engine.") || fullName.starts_with("OrvantaTools.DebugTools") ||
               (panel && component->transform()->IsChildOf(panel->transform()));
    });
    for (const Ref<Component> component : disabled)
        if (component)
            component->setEnabled(false);
    // If nothing was left to disable, the list is empty and the disable button stays.
    UpdateButtonsView();
}

void DebugComponentsPerformance::EnableAllScripts() {
    // The list is emptied before the first component is enabled, so componentsEnabled() is already
    // true during the loop and for the button update.
    for (const Ref<Component> component : std::exchange(disabled, {}))
        if (component)
            component->setEnabled(true);
    UpdateButtonsView();
}

} // namespace OrvantaTools::DebugTools
