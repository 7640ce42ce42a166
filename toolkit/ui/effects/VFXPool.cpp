/*
 * Lends idle copies out from a queue; a shown view gets a reference to the pool and puts itself
 * back through `Return`.
 */
#include "toolkit/ui/effects/VFXPool.h"

#include "engine/scene/Lifetime.h"
#include "toolkit/ui/effects/VFXView.h"

namespace OrvantaTools {

void VFXPool::Instantiate() {
    // Qualified because the member function of the same name hides the engine's.
    const Ref<VFXView> view = Engine::Instantiate(prefab, transform());
    view->gameObject()->SetActive(false);
    inPool.push(view);
}

void VFXPool::Show(Vector3 position) {
    if (inPool.empty())
        Instantiate();
    const Ref<VFXView> view = inPool.front();
    inPool.pop();
    view->Show(position, this);
}

void VFXPool::OnCreated() {
    for (int i = 0; i < initialCount; ++i)
        Instantiate();
}

void VFXPool::Describe(TypeBuilder<VFXPool>& type) {
    type.Field("prefab", &VFXPool::prefab).Field("initialCount", &VFXPool::initialCount);
}

} // namespace OrvantaTools
