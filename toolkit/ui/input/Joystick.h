#pragma once

#include "engine/core/Event.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/events/PointerEvent.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace OrvantaTools {

/// A thumb stick on the screen. A finger that begins a drag on its rectangle takes it over; while none has,
/// the arrow keys and W, A, S, D drive it. Both views must hang on the pivot of its rectangle.
class Joystick : public ComponentHasInstance<Joystick>, public IDragHandler {
public:
    static constexpr int noTouchId = -10;
    static constexpr int keyboardTouchId = -3;

    bool isFixed = false;          ///< Whether the base stays where it was placed, or jumps under the finger.
    float maxDistance = 0;         ///< The stick's radius in UI units.
    Ref<RectTransform> originView; ///< The base; it turns to `angle`.
    Ref<RectTransform> pointerView; ///< The knob.
    bool shown = true;
    bool keyboard = true;

    Vector2 dragDir;   ///< The knob's offset in radii: at most 1 long.
    float angle = 0;   ///< Of the last `dragDir` that was not zero: degrees, anticlockwise from straight up.
    Vector2 dragDelta; ///< The finger's last movement, in pixels.
    /// Raised with `dragDelta` for every movement of a finger. Keys raise neither event.
    Event<Vector2> Dragged;
    /// Raised when the owning finger lifts, and whenever the stick is deactivated.
    Event<> DragEnded;

    /// The pointer that owns the stick, or one of the two constants.
    int touchId() const { return touchId_; }
    void setTouchId(int id);
    bool isMoving() const { return touchId_ != noTouchId; }
    /// Lets go of the stick, whatever the value.
    void setIsMoving(bool) { setTouchId(noTouchId); }
    /// Whether a finger owns the stick.
    bool isDragging() const { return isMoving() && touchId_ != keyboardTouchId; }

    void Show() { ShowViews(true); }
    void Hide() { ShowViews(false); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Follows any finger, not only the owner.
    void OnDrag(const PointerEvent& event) override;
    void EndDrag();
    /// Puts a deflected stick at rest under the finger.
    void ResetDrag();
    /// Deflects the stick by `offset` UI units, or as far as it goes.
    void ApplyDragDir(Vector2 offset);

    static void Describe(TypeBuilder<Joystick>& type);

protected:
    void OnStarted() override { setTouchId(noTouchId); }
    void OnDeactivated() override { EndDrag(); }
    void OnFrame() override;

private:
    void ShowViews(bool show);

    int touchId_ = noTouchId;
    Vector2 lastDragPosition;
};

} // namespace OrvantaTools
