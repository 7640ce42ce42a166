/*
 * Lists components of the scene in a selector and switches the chosen one on or off. UpdateView
 * searches the scene anew and rebuilds the options, the toggle and the status text;
 * OnEnabledChanged applies the toggle to the chosen component and then refreshes the view. The
 * subclasses supply the search, for cameras in one and root canvases in the other. The
 * programChange flag keeps the view's own updates from being handled as the user's input.
 */
#include "toolkit/debug/performance/views/ComponentSwitchViews.h"

#include "toolkit/foundation/scene/SceneSearch.h"
#include "toolkit/foundation/sequences/Indices.h"

#include <algorithm>
#include <utility>

namespace OrvantaTools::DebugTools {
namespace {

/// Sets the flag for as long as it lives, and gives it back its earlier value.
class ProgramChange {
public:
    // Keeping the earlier value lets guards nest: when OnEnabledChanged calls UpdateView, the
    // inner guard ends with the flag still set for the outer one.
    explicit ProgramChange(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;
    ~ProgramChange() { flag_ = was_; }

private:
    bool& flag_;
    bool was_;
};

} // namespace

void ComponentSwitchView::UpdateView() {
    const ProgramChange guard(programChange);
    listed_ = FindAgain();
    std::vector<std::string> options;
    // The options follow the order of listed_, because the selector's value serves as the index
    // into both.
    for (const Ref<Component> each : listed_)
        options.push_back(each->name() + (each->isActiveAndEnabled() ? " on" : " off"));

    // The new search may find fewer components than the last. With 3 left, a choice of 4 goes back
    // to 0, while a valid index stays, even if another component now holds that place.
    if (!Utils::IndIsValid(listed_, choice()->value()))
        choice()->SetValueWithoutNotify(0);
    choice()->setOptions(std::move(options));
    // Nothing may be selected, as when the list is empty; the toggle then shows off.
    selectedOn->SetIsOnWithoutNotify(selected() && selected()->isActiveAndEnabled());

    status->setText(fmt::format(
        statusFormat(), listed_.size(),
        std::ranges::count_if(listed_, [](Ref<Component> each) { return each->isActiveAndEnabled(); })));
}

void ComponentSwitchView::OnEnabledChanged(bool on) {
    if (programChange)
        return;
    const ProgramChange guard(programChange);
    if (const Ref<Component> component = selected()) {
        // Both the component and its object are switched, since the view reads its state back
        // through isActiveAndEnabled.
        component->setEnabled(on);
        component->gameObject()->SetActive(on);
    }
    // The option's "on" or "off" and the count in the status are out of date after the switch.
    UpdateView();
}

void ComponentSwitchView::OnChosen() {
    if (!programChange)
        UpdateView();
}

Ref<Component> ComponentSwitchView::selected() const {
    return Utils::GetElementSafe(listed_, choice()->value());
}

void ComponentSwitchView::Describe(TypeBuilder<ComponentSwitchView>& type) {
    type.Field("status", &ComponentSwitchView::status).Field("selectedOn", &ComponentSwitchView::selectedOn);
}

void ComponentSwitchView::OnCreated() {
    selectedOn->onValueChanged.Subscribe(this, &ComponentSwitchView::OnEnabledChanged);
}

void DebugCamerasPerformance::Describe(TypeBuilder<DebugCamerasPerformance>& type) {
    type.Base<ComponentSwitchView>().Field("camerasSelector", &DebugCamerasPerformance::camerasSelector);
}

std::vector<Ref<Component>> DebugCamerasPerformance::FindAgain() {
    // Inactive cameras are included, so one that was switched off here stays listed and can be
    // switched on again.
    cams = Utils::FindSceneObjectsWithInactive<Camera>();
    return {cams.begin(), cams.end()};
}

void DebugCamerasPerformance::OnCreated() {
    ComponentSwitchView::OnCreated();
    camerasSelector->onValueChanged.Subscribe(this, &DebugCamerasPerformance::OnCameraIndChanged);
}

void DebugCanvasPerformance::Describe(TypeBuilder<DebugCanvasPerformance>& type) {
    type.Base<ComponentSwitchView>().Field("selector", &DebugCanvasPerformance::selector);
}

std::vector<Ref<Component>> DebugCanvasPerformance::FindAgain() {
    canvases.clear();
    // Nested canvases are left out, as are those with "Template" in their name; the match is
    // case-sensitive, so "template" does not exclude one.
    for (const Ref<Canvas> canvas : Utils::FindSceneObjectsWithInactive<Canvas>())
        if (canvas->isRootCanvas() && canvas->name().find("Template") == std::string::npos)
            canvases.push_back(canvas);
    return {canvases.begin(), canvases.end()};
}

void DebugCanvasPerformance::OnCreated() {
    // The base class subscribes the toggle; without this call only the selector would respond.
    ComponentSwitchView::OnCreated();
    selector->onValueChanged.Subscribe(this, &DebugCanvasPerformance::OnIndChanged);
}

} // namespace OrvantaTools::DebugTools
