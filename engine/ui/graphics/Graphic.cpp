#include "engine/ui/graphics/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

namespace Engine {

bool Graphic::Catches(Vector2 screenPoint) const {
    const Ref<RectTransform> own = rectTransform();
    // The first test also rules out a scale of zero, under which every point is the pivot.
    return raycastTarget && own && own->worldRect().Contains(screenPoint) &&
           own->rect().Contains(ScreenToLocal(own, screenPoint));
}

void Graphic::Paint(CanvasPainter& painter) {
    const Ref<RectTransform> own = rectTransform();
    if (!own || color_.a <= 0)
        return;
    const Color wash = painter.state().washed == this ? painter.state().wash : Color::clear;
    Draw(painter, own->rect(), Lerp(color_, wash, wash.a).WithAlpha(color_.a));
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace Engine
