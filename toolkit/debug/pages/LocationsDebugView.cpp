/*
 * Builds one button per location and keeps the current one disabled. Creation fills `buttons`
 * through `InitButton`, whose click handler changes the location and then refreshes the list.
 * Activation refreshes it too, since the location may have changed while the page was hidden.
 */
#include "toolkit/debug/pages/LocationsDebugView.h"

#include "engine/ui/graphics/Text.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/foundation/scene/InstanceLists.h"
#include "toolkit/foundation/sequences/Indices.h"

namespace OrvantaTools::DebugTools {

Ref<ECSGame::Locations::LocationsController> LocationsDebugView::controller() {
    return ECSGame::GameRoot::instance()->Get<ECSGame::Locations::LocationsController>();
}

void LocationsDebugView::UpdateView() {
    // The position in `buttons` is taken as the location index, so the list must stay in index
    // order. With three locations and 1 current, buttons 0 and 2 can be pressed and 1 cannot.
    for (int i = 0; i < std::ssize(buttons); ++i)
        buttons[i]->setInteractable(i != controller()->currLocationInd());
}

void LocationsDebugView::Describe(TypeBuilder<LocationsDebugView>& type) {
    type.Base<ECSModuleDebugPanel>().Field("buttonTemplate", &LocationsDebugView::buttonTemplate);
}

void LocationsDebugView::OnPageCreated() {
    // Seeding the list with the template lets it serve as button 0 instead of being left over
    // beside the copies.
    buttons = {buttonTemplate};
    Utils::UpdateInstancesList(
        buttons, Utils::GetIndsList(controller()->locationsCount()), buttonTemplate, transform(),
        [this](int locationInd, Ref<Button> button) { InitButton(locationInd, button); });
}

void LocationsDebugView::OnPageActivated() {
    ECSModuleDebugPanel::OnPageActivated();
    UpdateView();
}

void LocationsDebugView::InitButton(int locationInd, Ref<Button> button) {
    const std::string templateName =
        ECSGame::Locations::LocationsView::instance()->GetTemplateName(locationInd);
    button->gameObject()->setName(fmt::format("Location{}", locationInd));
    button->GetComponentInChildren<Text>()->setText(fmt::format("{}. {}", locationInd, templateName));
    // The index is captured by value, so each button keeps its own location after this call
    // returns.
    button->onClick.Subscribe(this, [this, locationInd] {
        controller()->DebugChangeLocation(locationInd);
        UpdateView();
    });
}

} // namespace OrvantaTools::DebugTools
