#pragma once

#include "engine/ui/controls/Toggle.h"
#include "toolkit/foundation/Toolkit.h"

#include <functional>

namespace OrvantaTools::DebugTools {

/// Tells an action the state of a toggle: at once, and on every change for as long as `owner` lives.
class ToggleBind {
public:
    ToggleBind(Ref<Toggle> toggle, const std::function<void(bool)>& action, Owner owner = {})
        : toggle(toggle) {
        action(isOn());
        toggle->onValueChanged.Subscribe(owner, action);
    }

    bool isOn() const { return toggle->isOn(); }

private:
    Ref<Toggle> toggle;
};

} // namespace OrvantaTools::DebugTools
