#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>

namespace OrvantaTools::DebugTools {

/// Puts its object into a named group that the debug panel can switch off and on.
class DisablableSceneObject : public Component {
public:
    std::string nameOverride;

    /// The group: `nameOverride`, or the object's name when that is empty.
    const std::string& name() const { return nameOverride.empty() ? Component::name() : nameOverride; }

    static void Describe(TypeBuilder<DisablableSceneObject>& type);

protected:
    void OnCreated() override;
    void OnDisposed() override;
};

} // namespace OrvantaTools::DebugTools
