#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

#include <vector>

namespace HcUtils {

/// Activates one of several objects at its creation, and deactivates the others.
class ObjectSelector : public Component {
public:
    int index = -1; ///< Negative for a random one; beyond the list it wraps round.
    std::vector<Ref<GameObject>> objects;

    static void Describe(TypeBuilder<ObjectSelector>& type);

protected:
    void OnCreated() override;
};

} // namespace HcUtils
