/*
 * Turns finger drags and held keys into one deflection, `dragDir`, and places the two views to
 * match. Pointer events and the key poll of `OnFrame` both go through `ApplyDragDir`, and
 * `setTouchId` records who holds the stick. Letting go through it also zeroes the deflection.
 */
#include "toolkit/ui/input/Joystick.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "toolkit/foundation/scene/SceneObjects.h"

#include <algorithm>
#include <cmath>

namespace OrvantaTools {
namespace {

struct KeyPair {
    Key arrow;
    Key letter;
    Vector2 direction;
};

constexpr KeyPair keyMap[] = {
    {Key::UpArrow, Key::W, {0, 1}},
    {Key::DownArrow, Key::S, {0, -1}},
    {Key::LeftArrow, Key::A, {-1, 0}},
    {Key::RightArrow, Key::D, {1, 0}},
};

} // namespace

void Joystick::setTouchId(int id) {
    touchId_ = id;
    Utils::SetActiveSafe(pointerView, shown && isMoving());
    // A fixed base stays visible at rest, while a floating one shows only when the stick is held.
    // The knob shows only when held in both cases.
    Utils::SetActiveSafe(originView, shown && (isMoving() || isFixed));
    if (!isMoving())
        dragDir = {};
}

void Joystick::OnBeginDrag(const PointerEvent& event) {
    if (isMoving())
        return;
    setTouchId(event.pointerId);
    // `OnDrag` measures from the base, so moving a floating one under the finger makes the
    // deflection start from zero.
    if (!isFixed)
        originView->setAnchoredPosition(ScreenToLocal(transform(), event.position));
    lastDragPosition = event.position;
}

void Joystick::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == touchId_)
        EndDrag();
}

void Joystick::OnDrag(const PointerEvent& event) {
    ApplyDragDir(ScreenToLocal(transform(), event.position) - originView->anchoredPosition());
    dragDelta = event.position - lastDragPosition;
    Dragged.Raise(dragDelta);
    lastDragPosition = event.position;
}

void Joystick::EndDrag() {
    setTouchId(noTouchId);
    dragDelta = {};
    DragEnded.Raise();
}

void Joystick::ResetDrag() {
    if (dragDir == Vector2())
        return;
    originView->setAnchoredPosition(ScreenToLocal(transform(), lastDragPosition));
    ApplyDragDir(lastDragPosition);
    dragDir = {};
    pointerView->setAnchoredPosition(originView->anchoredPosition());
}

void Joystick::ApplyDragDir(Vector2 offset) {
    const float length = glm::length(offset);
    // Dividing by the larger of length and radius keeps short offsets in proportion and cuts long
    // ones to 1. With a radius of 100, (30, 40) gives (0.3, 0.4) and (300, 400) gives (0.6, 0.8).
    // A radius of 0 gives no deflection instead of a division by zero.
    dragDir = maxDistance > 0 ? offset / std::max(length, maxDistance) : Vector2();
    // A zero offset has no direction, so the last angle stays. `atan2` counts from the right,
    // hence the 90 taken off: straight up gives 90 - 90 = 0.
    if (length > 0)
        angle = glm::degrees(std::atan2(offset.y, offset.x)) - 90;
    pointerView->setAnchoredPosition(originView->anchoredPosition() + maxDistance * dragDir);
    originView->setLocalEulerAngles({0, 0, angle});
}

void Joystick::OnFrame() {
    // Without this test the poll would overwrite a finger's deflection in every frame.
    if (!keyboard || isDragging())
        return;
    Vector2 sum;
    // Kept apart from `sum`, because opposite keys add up to zero and still hold the stick.
    bool anyHeld = false;
    for (const KeyPair& keys : keyMap) {
        if (Input::IsHeld(keys.arrow) || Input::IsHeld(keys.letter)) {
            sum += keys.direction;
            anyHeld = true;
        }
    }
    // Up and right add up to (1, 1), about 1.41 radii, which `ApplyDragDir` shortens to about
    // (0.71, 0.71), so diagonals are no stronger.
    ApplyDragDir(maxDistance * sum);
    setTouchId(anyHeld ? keyboardTouchId : noTouchId);
}

void Joystick::ShowViews(bool show) {
    originView->gameObject()->SetActive(show);
    pointerView->gameObject()->SetActive(show);
    // `setTouchId` reads this, so hidden views stay hidden when the holder changes.
    shown = show;
}

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Base<ComponentHasInstance>()
        .Field("isFixed", &Joystick::isFixed)
        .Field("maxDistance", &Joystick::maxDistance)
        .Field("originView", &Joystick::originView)
        .Field("pointerView", &Joystick::pointerView)
        .Field("shown", &Joystick::shown)
        .Field("keyboard", &Joystick::keyboard)
        .Method("Show", &Joystick::Show)
        .Method("Hide", &Joystick::Hide);
}

} // namespace OrvantaTools
