/*
 * Overwrites a rectangle's pivot, anchors, rotation and scale together, so no earlier value of
 * these remains.
 */
#include "toolkit/ui/layout/Anchoring.h"

namespace OrvantaTools::UI {

void Anchor(Ref<RectTransform> rect, Vector2 pivot, Vector2 anchorMin, Vector2 anchorMax) {
    rect->setPivot(pivot);
    rect->setAnchorMin(anchorMin);
    rect->setAnchorMax(anchorMax);
    rect->setLocalRotation({});
    rect->setLocalScale(Vector3(1));
}

} // namespace OrvantaTools::UI
