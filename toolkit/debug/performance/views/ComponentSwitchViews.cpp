#include "toolkit/debug/performance/views/ComponentSwitchViews.h"

#include "engine/render/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "toolkit/foundation/scene/SceneSearch.h"
#include "toolkit/foundation/sequences/Indices.h"

#include <algorithm>

namespace OrvantaTools::DebugTools {

void ComponentSwitchView::UpdateView() {
    listed_ = FindComponents();
    std::vector<std::string> options;
    for (const Ref<Component> each : listed_)
        options.push_back(each->name() + (each->isActiveAndEnabled() ? " on" : " off"));

    if (!Utils::IndIsValid(listed_, selector->value()))
        selector->SetValueWithoutNotify(0);
    selector->setOptions(std::move(options));
    selectedOn->SetIsOnWithoutNotify(selected() && selected()->isActiveAndEnabled());

    const auto enabled =
        std::ranges::count_if(listed_, [](Ref<Component> each) { return each->isActiveAndEnabled(); });
    status->setText(fmt::format("{} {}, {} enabled", listed_.size(), noun(), enabled));
}

void ComponentSwitchView::OnEnabledChanged(bool on) {
    if (const Ref<Component> component = selected()) {
        component->setEnabled(on);
        component->gameObject()->SetActive(on);
    }
    UpdateView();
}

void ComponentSwitchView::Describe(TypeBuilder<ComponentSwitchView>& type) {
    type.Field("status", &ComponentSwitchView::status)
        .Field("selector", &ComponentSwitchView::selector)
        .Field("selectedOn", &ComponentSwitchView::selectedOn);
}

void ComponentSwitchView::OnCreated() {
    selector->onValueChanged.Subscribe(this, &ComponentSwitchView::OnIndChanged);
    selectedOn->onValueChanged.Subscribe(this, &ComponentSwitchView::OnEnabledChanged);
}

Ref<Component> ComponentSwitchView::selected() const {
    return Utils::GetElementSafe(listed_, selector->value());
}

std::vector<Ref<Component>> DebugCamerasPerformance::FindComponents() const {
    const std::vector<Ref<Camera>> cams = Utils::FindSceneObjectsWithInactive<Camera>();
    return {cams.begin(), cams.end()};
}

std::vector<Ref<Component>> DebugCanvasPerformance::FindComponents() const {
    std::vector<Ref<Component>> canvases;
    for (const Ref<Canvas> canvas : Utils::FindSceneObjectsWithInactive<Canvas>())
        if (canvas->isRootCanvas() && canvas->name().find("Template") == std::string::npos)
            canvases.push_back(canvas);
    return canvases;
}

} // namespace OrvantaTools::DebugTools
