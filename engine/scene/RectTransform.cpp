/*
 * Works out a UI rectangle from its parent's rectangle, the anchors, the pivot and the size delta.
 * The result stays in rect_ until Transform's invalidation calls OnInvalidated, and origin() feeds
 * the anchor point into Transform's local position.
 */
#include "engine/scene/RectTransform.h"

namespace Engine {

const Rect& RectTransform::rect() const {
    if (!rect_) {
        // Under a parent 800 wide, anchors 0 and 1 with a delta of -20 give a width of 780, and a
        // pivot of 0.5 puts the left edge at -390.
        const Vector2 size = parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
        rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        // Without this, Invalidate could stop at an unwatched ancestor and the cached rectangle
        // would outlive a change of the parent.
        Watch();
    }
    return *rect_;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size goes first because the next line reads the new sizeDelta_.
    setSizeDelta(max - min);
    setAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::FillParent() {
    setAnchorMin({0, 0});
    setAnchorMax({1, 1});
    SetOffsets({}, {});
}

Rect RectTransform::worldRect() const {
    const Vector2 center = TransformPoint({rect().center(), 0});
    const Vector2 half = rect().size() * 0.5f;
    const Matrix4x4& world = localToWorld();
    // Adding the absolute reach of both axes covers any rotation; a quarter turn swaps half width
    // and half height.
    const Vector2 reach = glm::abs(Vector2(world[0]) * half.x) + glm::abs(Vector2(world[1]) * half.y);
    return Rect::Between(center - reach, center + reach);
}

Vector2 RectTransform::origin() const {
    const Rect above = parentRect();
    // Anchors 0.2 and 0.6 with a pivot of 0.5 give the point at 0.4 of the parent's size.
    return above.min() + above.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

Rect RectTransform::parentRect() const {
    const Ref<RectTransform> above = parent() ? RectOf(parent()) : nullptr;
    return above ? above->rect() : Rect();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Transform>();
    type.Field("anchorMin", &RectTransform::anchorMin_).Private();
    type.Field("anchorMax", &RectTransform::anchorMax_).Private();
    type.Field("pivot", &RectTransform::pivot_).Private();
    type.Field("sizeDelta", &RectTransform::sizeDelta_).Private();
    type.Property("rect", &RectTransform::rect)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
}

Ref<RectTransform> RectOf(Ref<Component> component) {
    Transform& transform = *component->transform();
    // The types are compared exactly, so a class derived from RectTransform would give an empty
    // result.
    return &transform.type() == &TypeOf<RectTransform>() ? static_cast<RectTransform*>(&transform) : nullptr;
}

} // namespace Engine
