/*
 * Takes an object out of its layout, or puts it back, through `ignoreLayout`, without deactivating
 * that object. The longer `SetShown` also switches a second object's activity.
 */
#include "toolkit/ui/layout/DisablableLayoutElement.h"

#include "toolkit/foundation/scene/SceneObjects.h"

namespace OrvantaTools::UI {

void DisablableLayoutElement::SetShown(Ref<GameObject> layoutObject, Ref<GameObject> shownObject,
                                       Ref<LayoutElement>& layoutElement, bool shown) {
    Utils::SetActiveSafe(shownObject, shown);
    SetShown(layoutObject, layoutElement, shown);
}

void DisablableLayoutElement::SetShown(Ref<GameObject> layoutObject, Ref<LayoutElement>& layoutElement,
                                       bool shown) {
    // Fills the caller's reference once. Later calls use it without looking at `layoutObject`, so
    // the two must belong together.
    if (!layoutElement)
        layoutElement = Utils::GetOrAddComponent<LayoutElement>(layoutObject);
    layoutElement->ignoreLayout = !shown;
}

void DisablableLayoutElement::Describe(TypeBuilder<DisablableLayoutElement>& type) {
    type.Field("shownParent", &DisablableLayoutElement::shownParent)
        .Field("layoutElement", &DisablableLayoutElement::layoutElement);
}

} // namespace OrvantaTools::UI
