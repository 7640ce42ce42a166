/*
 * Makes sure a root exists through a start-up hook, and sets the root up when it is created.
 */
#include "toolkit/foundation/scene/OVTGameRoot.h"

#include "engine/scene/Lifetime.h"
#include "toolkit/foundation/settings/FrameRate.h"

namespace OrvantaTools {

void OVTGameRoot::Describe(TypeBuilder<OVTGameRoot>& type) {
    type.Attribute(StartupHook{&InitOnStart});
}

void OVTGameRoot::InitOnStart() {
    // A root in the first scene has by now set `instance_` in its `OnCreated`.
    if (!instance_)
        GameObject::Create("OVTGameRoot")->AddComponent<OVTGameRoot>();
}

void OVTGameRoot::OnCreated() {
    instance_ = this;
    KeepAcrossLoads(gameObject());
    FrameRate::Init();
}

} // namespace OrvantaTools
