#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/events/PointerEvent.h"

#include <algorithm>
#include <optional>

namespace Engine {

/// Shows a taller child through its own rectangle, at which it clips. Drags and the wheel move the child up
/// and down; it glides on after a flick and springs back from beyond its ends, on real time.
class ScrollView : public Component, public ICanvasElement, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    /// Spans the visible share of its parent, the scroll bar, which is hidden while everything fits. A drag
    /// that starts on the bar moves the thumb. May be absent.
    Ref<RectTransform> thumb;

    /// How far the content's top edge lies above the view's, from 0 to `maxOffset` when at rest.
    float offset() const;
    float maxOffset() const;
    /// Goes there at once, or to the nearer end.
    void ScrollTo(float offset);

    void Affect(CanvasState& state) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    static void Describe(TypeBuilder<ScrollView>& type);

protected:
    void OnDeactivated() override;

private:
    struct Drag {
        int pointerId;
        float startY; ///< In local space.
        float startOffset;
        bool movesThumb;
    };

    void OnLateFrame() override;
    void Glide(float seconds);
    void MoveContent(float offset);
    void ShowThumb();
    /// How far an offset lies beyond the ends.
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.f, maxOffset()); }

    std::optional<Drag> drag_;
    float speed_ = 0; ///< Units a second.
    float lastOffset_ = 0;
};

} // namespace Engine
