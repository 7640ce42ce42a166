/*
 * Lists the object in its group from creation until disposal, not by activation, so that one
 * switched off stays listed and can be switched on again.
 */
#include "toolkit/debug/switches/DisablableSceneObject.h"

#include "toolkit/debug/switches/DebugDisablerToggleView.h"

namespace OrvantaTools::DebugTools {

void DisablableSceneObject::Describe(TypeBuilder<DisablableSceneObject>& type) {
    type.Field("nameOverride", &DisablableSceneObject::nameOverride);
}

void DisablableSceneObject::OnCreated() {
    DebugDisablerToggleView::Add(*this);
}

void DisablableSceneObject::OnDisposed() {
    DebugDisablerToggleView::Remove(*this);
}

} // namespace OrvantaTools::DebugTools
