#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Engine {

/// A call that content wires to a control: `{"target": "/", "method": "OnPlayPressed"}`. It goes to the first
/// component of the target that describes such a method, or else to the target itself ("SetActive").
/// A method with a parameter gets `argument`, written as a text ("3", "true", "Shop"), or else the control's
/// value.
struct Binding {
    Ref<GameObject> target;
    std::string method;
    std::optional<std::string> argument;

    /// Does nothing once the target is gone. An exception from the method is logged.
    void Invoke(const Value& controlValue = {}) const;
    /// Throws when the target has no such method, or the argument does not fit it.
    void Check() const;

    static void Describe(TypeBuilder<Binding>& type);
};

} // namespace Engine
