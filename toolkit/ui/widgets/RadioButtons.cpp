/*
 * Keeps the toggles and the selected index in step. Changes by code go through `setOnToggleInd`,
 * changes by the user arrive in `OnToggled`, which uses the same setter and then raises the event.
 */
#include "toolkit/ui/widgets/RadioButtons.h"

#include <utility>

namespace OrvantaTools::UI {

void RadioButtons::setOnToggleInd(int index) {
    InitIfNeeded();
    // `initing` lifts this shortcut: a `startInd` of -1 equals the initial index, yet the toggles
    // must still be switched off.
    if (index == _onToggleInd && !initing)
        return;
    _onToggleInd = index;
    // Makes `OnToggled` ignore the changes made by the loop.
    programChange = true;
    for (int i = 0; i < std::ssize(toggles); ++i)
        toggles[i]->setIsOn(i == index);
    programChange = false;
}

void RadioButtons::InitIfNeeded() {
    // Marked before the work, since `setOnToggleInd` calls back here.
    if (std::exchange(inited, true))
        return;
    initing = true;
    setOnToggleInd(startInd);
    initing = false;
    for (int i = 0; i < std::ssize(toggles); ++i)
        toggles[i]->onValueChanged.Subscribe(this, [this, i](bool on) { OnToggled(i, on); });
}

void RadioButtons::OnToggled(int index, bool on) {
    const bool selected = index == _onToggleInd;
    if (programChange || on == selected)
        return;
    // With 2 selected, turning 0 on selects 0; turning 0 off again gives -1.
    const int selection = on ? index : -1;
    setOnToggleInd(selection);
    onToggleIndChanged.Raise(selection);
}

void RadioButtons::Describe(TypeBuilder<RadioButtons>& type) {
    type.Field("toggles", &RadioButtons::toggles)
        .Field("startInd", &RadioButtons::startInd)
        .Property("onToggleInd", &RadioButtons::onToggleInd, &RadioButtons::setOnToggleInd);
}

} // namespace OrvantaTools::UI
