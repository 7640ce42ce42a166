#include "toolkit/ui/layout/OrientationFromRect.h"

#include "toolkit/foundation/scene/ScreenShape.h"

namespace OrvantaTools::UI {

Ref<RectTransform> OrientationFromRect::curr() {
    if (!_curr)
        _curr = RectOf(this);
    return _curr;
}

void OrientationFromRect::Place() {
    const Ref<RectTransform> model = Utils::IsVertical() ? vertical : horizontal;
    if (!model)
        return;
    RectTransform& own = *curr();
    own.setPosition(model->position());
    own.setAnchorMin(model->anchorMin());
    own.setAnchorMax(model->anchorMax());
    own.setAnchoredPosition(model->anchoredPosition());
    own.setSizeDelta(model->sizeDelta());
}

void OrientationFromRect::Describe(TypeBuilder<OrientationFromRect>& type) {
    type.Field("vertical", &OrientationFromRect::vertical)
        .Field("horizontal", &OrientationFromRect::horizontal);
}

} // namespace OrvantaTools::UI
