#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>

namespace OrvantaTools {

/// At its creation, activates `parent` when the toolkit module `define` is switched on, and deactivates it
/// when not.
class EnabledWhenDefine : public Component {
public:
    std::string define;
    Ref<GameObject> parent;

    static void Describe(TypeBuilder<EnabledWhenDefine>& type);

protected:
    void OnCreated() override;
};

} // namespace OrvantaTools
