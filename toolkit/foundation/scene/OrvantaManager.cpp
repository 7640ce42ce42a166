/*
 * Guards the base class's two hooks, which would otherwise publish the newest manager.
 */
#include "toolkit/foundation/scene/OrvantaManager.h"

#include "engine/scene/Lifetime.h"

namespace OrvantaTools {

void OrvantaManager::OnCreated() {
    if (instance()) {
        // `Destroy` is deferred, so `OnActivated` may still run on this copy.
        surplus_ = true;
        Destroy(gameObject());
        return;
    }
    ComponentHasInstance::OnCreated();
    KeepAcrossLoads(gameObject());
}

void OrvantaManager::OnActivated() {
    if (!surplus_)
        ComponentHasInstance::OnActivated();
}

} // namespace OrvantaTools
