/*
 * Turns a press into a change of the value that a subclass stores, then redraws and notifies.
 */
#include "toolkit/ui/widgets/ToggleView.h"

#include "toolkit/foundation/scene/SceneObjects.h"

namespace OrvantaTools {

void ToggleView::UpdateView() {
    Utils::SetActiveSafe(onParent, value());
    Utils::SetActiveSafe(offParent, !value());
}

void ToggleView::OnTogglePressed() {
    setValue(!value());
    // Reads the value back instead of assuming the flip, so a `setValue` that refuses the change
    // leaves the view correct. Listeners run after the redraw.
    UpdateView();
    onValueChanged.Raise(value());
}

void ToggleView::OnCreated() {
    if (button)
        button->onClick.Subscribe(this, &ToggleView::OnTogglePressed);
}

void ToggleView::Describe(TypeBuilder<ToggleView>& type) {
    type.Field("button", &ToggleView::button)
        .Field("onParent", &ToggleView::onParent)
        .Field("offParent", &ToggleView::offParent)
        .Property("value", &ToggleView::value, &ToggleView::setValue)
        .Method("OnTogglePressed", &ToggleView::OnTogglePressed);
}

} // namespace OrvantaTools
