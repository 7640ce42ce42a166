/*
 * Lays root canvases over the screen and enters each canvas in Canvases while it is active. The
 * fit is worked out on creation and activation, and again whenever Canvases asks for it.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvases.h"

namespace Engine {
namespace {

// The smaller ratio wins, so the whole reference size fits: 1080 by 2400 gives 2 and 2.5, hence 2.
float ScaleToFit(Vector2 screen) {
    const Vector2 scales = screen / Canvas::referenceSize;
    return std::min(scales.x, scales.y);
}

} // namespace

float Canvas::scaleFactor() {
    return ScaleToFit(Screen::size());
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
    // On a screen of 1920 by 1080 the upright scale is 1.125 and the one on its side is 2, so the
    // canvas becomes 960 by 540 units.
    const float scale =
        fitsEitherWay ? std::max(scaleFactor(), ScaleToFit({screen.y, screen.x})) : scaleFactor();
    rect->setPivot(Vector2(0.5f));
    rect->SetSize(screen / scale);
    rect->setLocalScale(Vector3(scale));
    rect->setPosition({screen * 0.5f, 0});
}

void Canvas::OnActivated() {
    FitScreen();
    Canvases::Add(this);
}

void Canvas::OnDeactivated() {
    Canvases::Remove(this);
}

// The search starts at the parent, so that a canvas does not find itself.
Ref<Canvas> Canvas::canvasAbove() const {
    const Ref<Transform> parent = transform()->parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("fitsEitherWay", &Canvas::fitsEitherWay);
}

Vector2 ScreenToLocal(Ref<Transform> transform, Vector2 screenPoint) {
    // The point is put at the object's own depth.
    return transform->InverseTransformPoint({screenPoint, transform->position().z});
}

} // namespace Engine
