#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Transform.h"

#include <optional>

namespace Engine {

/// The transform of a UI object: a rectangle hung on its parent's. Anchors are fractions of the parent's
/// rectangle and the pivot is a fraction of this one, both from the bottom-left corner.
class RectTransform : public Transform {
public:
    /// The rectangle in local space, where the pivot is the origin.
    const Rect& rect() const;

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 pivot) { Change(pivot_, pivot); }
    /// Where the pivot is, from the matching point between the anchors.
    Vector2 anchoredPosition() const { return offset(); }
    void setAnchoredPosition(Vector2 position) { SetOffset({position, offset().z}); }
    /// How much larger the rectangle is than the span of its anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 delta) { Change(sizeDelta_, delta); }
    /// Sets `sizeDelta` so that the rectangle has this size.
    void SetSize(Vector2 size) { setSizeDelta(size - parentRect().size() * (anchorMax_ - anchorMin_)); }

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right one.
    Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return offsetMin() + sizeDelta_; }
    void setOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Stretches the rectangle over its parent's.
    void FillParent();

    /// The smallest rectangle of the world's xy plane that holds the four corners.
    Rect worldRect() const;

    static void Describe(TypeBuilder<RectTransform>& type);

protected:
    Vector2 origin() const override;
    void OnInvalidated() override { rect_.reset(); }

private:
    /// Empty under a parent that is no rectangle.
    Rect parentRect() const;

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta_{100};
    mutable std::optional<Rect> rect_;
};

/// The rectangle of a component's object; empty when the object has a plain transform.
Ref<RectTransform> RectOf(Ref<Component> component);

} // namespace Engine
