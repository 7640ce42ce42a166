/*
 * Small helpers for finding a canvas or camera and for fading a graphic.
 */
#include "toolkit/ui/widgets/UIUtils.h"

namespace OrvantaTools::UI::UIUtils {

Ref<Canvas> GetRootCanvas(Ref<Transform> transform) {
    return transform->GetComponentInParent<Canvas>()->rootCanvas();
}

Ref<Camera> GetUICamera(Ref<Transform>) {
    return Camera::main();
}

float GetAlpha(Ref<Graphic> graphic) {
    return graphic->color().a;
}

void SetAlpha(Ref<Graphic> graphic, float alpha) {
    // The colour is replaced as a whole through its setter, with only the alpha changed.
    graphic->setColor(graphic->color().WithAlpha(alpha));
}

} // namespace OrvantaTools::UI::UIUtils
