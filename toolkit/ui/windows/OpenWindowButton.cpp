/*
 * Connects a click on the neighbouring button to a window found by name.
 */
#include "toolkit/ui/windows/OpenWindowButton.h"

#include "engine/ui/controls/Button.h"
#include "toolkit/ui/windows/Window.h"

namespace OrvantaTools::UI {

void OpenWindowButton::OnCreated() {
    // Looked up at each press, so a fitting window must exist by then, not at creation.
    GetComponent<Button>()->onClick.Subscribe(this, [this] { Windows::Get(windowName)->setShown(true); });
}

void OpenWindowButton::Describe(TypeBuilder<OpenWindowButton>& type) {
    type.Abstract().Field("windowName", &OpenWindowButton::windowName);
}

} // namespace OrvantaTools::UI
