#pragma once

#include "engine/scene/Transform.h"
#include "toolkit/foundation/Toolkit.h"

#include <queue>

namespace OrvantaTools {

class VFXView;

/// Shows short particle effects, reusing copies of one template. It grows as needed and never shrinks.
class VFXPool : public Component {
public:
    Ref<VFXView> prefab;
    int initialCount = 10;
    std::queue<Ref<VFXView>> inPool; ///< The idle copies.

    /// Adds one idle copy under the pool.
    void Instantiate();
    /// Shows the copy that has been idle longest at a world position.
    void Show(Vector3 position);
    void Return(Ref<VFXView> view) { inPool.push(view); }

    static void Describe(TypeBuilder<VFXPool>& type);

protected:
    void OnCreated() override;
};

} // namespace OrvantaTools
