#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvases.h"

namespace Engine {

float Canvas::scaleFactor() {
    const Vector2 scales = Vector2(Screen::size()) / referenceSize;
    return std::min(scales.x, scales.y);
}

Rect Canvas::pixelRect() const {
    return Rect::Between({}, Screen::size());
}

Ref<Canvas> Canvas::rootCanvas() {
    const Ref<Canvas> above = canvasAbove();
    return above ? above->rootCanvas() : this;
}

void Canvas::FitScreen() {
    const Ref<RectTransform> rect = RectOf(this);
    if (!rect || !isRootCanvas())
        return;
    const Vector2 screen = Screen::size();
    rect->setPivot(Vector2(0.5f));
    rect->SetSize(screen / scaleFactor());
    rect->setLocalScale(Vector3(scaleFactor()));
    rect->setPosition({screen * 0.5f, 0});
}

void Canvas::OnActivated() {
    FitScreen();
    Canvases::Add(this);
}

void Canvas::OnDeactivated() {
    Canvases::Remove(this);
}

Ref<Canvas> Canvas::canvasAbove() const {
    const Ref<Transform> parent = transform()->parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::sortingOrder).Field("overrideSorting", &Canvas::overrideSorting);
}

Vector2 ScreenToLocal(Ref<Transform> transform, Vector2 screenPoint) {
    return transform->InverseTransformPoint({screenPoint, transform->position().z});
}

} // namespace Engine
