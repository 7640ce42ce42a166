/*
 * Turns presses and clicks into bound calls and events while the button is usable. The base
 * handles the press first, so the drawing responds as well.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (isUsable())
        Notify(downBindings_, onPointerDown);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (isUsable())
        Notify(clickBindings_, onClick);
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Control>()
        .Field("onClick", &Button::clickBindings_)
        .Field("onPointerDown", &Button::downBindings_);
}

} // namespace Engine
