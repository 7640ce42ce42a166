#pragma once

#include "engine/scene/Transform.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

class VFXPool;

/// One effect of a `VFXPool`. When its time is up it deactivates its object and returns to its pool, if any.
class VFXView : public Component {
public:
    /// Seconds of scaled time. In edit mode it becomes that of the object's longest particle system.
    float duration = -1;

    void Show(Vector3 position, Ref<VFXPool> pool);

    static void Describe(TypeBuilder<VFXView>& type);

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    Ref<VFXPool> pool;
    float remaining = 0;
};

} // namespace OrvantaTools
