/*
 * Turns touches and the mouse into events for the objects under them. `Dispatch` first updates all
 * pointers, then lets each send its press, movement and release. A pointer remembers the receivers
 * found at its press, so later events go to them even when it has moved elsewhere. The first
 * active event system is the current one; without one, pointers let go of what they hold.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Input.h"
#include "engine/ui/ActiveComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"

#include <algorithm>

namespace Engine {
namespace {

/// Canvas units that a held pointer may stray before it drags.
constexpr float dragThreshold = 10;

/// The nearest object at or above `object` that has one of these handlers.
template <class... Handler>
Ref<GameObject> Receiver(Ref<GameObject> object) {
    // An object with any one of the listed handlers enabled ends the climb; past the root the
    // result is null.
    if (!object || (HasEnabled<Handler>(*object) || ...))
        return object;
    const Ref<Transform> parent = object->transform()->parent();
    return parent ? Receiver<Handler...>(parent->gameObject()) : nullptr;
}

/// One finger or the mouse, from its press until the frame after its release.
class Pointer {
public:
    explicit Pointer(const TouchPoint& touch)
        : event_{.pointerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position} {}

    int id() const { return event_.pointerId; }
    bool lifted() const { return lifted_; }
    bool overUI() const { return over_.isSet(); }
    bool Presses(Ref<GameObject> object) const {
        // A pointer that slides off the object stops pressing it and presses again on return, but
        // a drag counts wherever it goes.
        return pressed_ == object &&
               (dragging_ || (over_ && over_->transform()->IsChildOf(object->transform())));
    }

    void Locate(const TouchPoint& touch) {
        // A new pointer already holds this position, so its first delta is zero.
        event_.delta = touch.position - std::exchange(event_.position, touch.position);
        over_ = Canvases::FrontmostAt(touch.position);
        phase_ = touch.phase;
        lifted_ = touch.lifted();
    }

    void SendEvents() {
        // Receivers still get their up and end-drag events, but no click.
        if (!EventSystem::current() || phase_ == TouchPhase::Canceled)
            return Release(false);
        if (phase_ == TouchPhase::Began)
            Press();
        else if (event_.delta != Vector2())
            Move();
        // Checked apart from the phase branches, so a touch that begins and lifts in one frame
        // gets both press and release.
        if (lifted_)
            Release(true);
    }

private:
    void Press() {
        // Each role is searched on its own: on a button inside a scroll view, press and click go
        // to the button and the drag to the view.
        pressed_ = Receiver<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(over_);
        clicked_ = Receiver<IPointerClickHandler>(over_);
        dragged_ = Receiver<IDragHandler>(over_);
        EventSystem::Send(pressed_, &IPointerDownHandler::OnPointerDown, event_);
    }

    void Move() {
        // Measured from the press in canvas units: at a scale factor of 2, the drag starts after
        // 20 pixels.
        const float strayed = glm::distance(event_.position, event_.pressPosition) / Canvas::scaleFactor();
        if (!dragging_ && dragged_ && strayed >= dragThreshold) {
            dragging_ = true;
            // A drag taken by another object cancels the click and releases the pressed one, so
            // scrolling a list does not click its items. A slider that was pressed and is dragged
            // itself keeps its press.
            if (clicked_ != dragged_)
                clicked_ = {};
            if (pressed_ != dragged_)
                EventSystem::Send(std::exchange(pressed_, {}), &IPointerUpHandler::OnPointerUp, event_);
            EventSystem::Send(dragged_, &IDragHandler::OnBeginDrag, event_);
        }
        if (dragging_)
            EventSystem::Send(dragged_, &IDragHandler::OnDrag, event_);
    }

    void Release(bool mayClick) {
        // Decided before the up handler runs, since that may change the hierarchy or disable
        // components. The click requires the same receiver under the pointer as at the press.
        const bool clicks = mayClick && clicked_ == Receiver<IPointerClickHandler>(over_);
        // Cleared before sending, so `IsPressed` no longer counts this pointer inside the handler.
        EventSystem::Send(std::exchange(pressed_, {}), &IPointerUpHandler::OnPointerUp, event_);
        if (clicks)
            EventSystem::Send(clicked_, &IPointerClickHandler::OnPointerClick, event_);
        if (std::exchange(dragging_, false))
            EventSystem::Send(dragged_, &IDragHandler::OnEndDrag, event_);
        clicked_ = dragged_ = {};
    }

    PointerEvent event_;
    TouchPhase phase_ = TouchPhase::Began;
    Ref<GameObject> over_;
    Ref<GameObject> pressed_;
    Ref<GameObject> clicked_;
    Ref<GameObject> dragged_;
    bool dragging_ = false;
    bool lifted_ = false;
};

PerRun<std::vector<Ref<EventSystem>>> systems;
PerRun<std::vector<Pointer>> pointers;

Pointer* FindPointer(int id) {
    const auto found = std::ranges::find(*pointers, id, &Pointer::id);
    return found == pointers->end() ? nullptr : &*found;
}

void Track(const TouchPoint& touch) {
    Pointer* pointer = FindPointer(touch.fingerId);
    (pointer ? *pointer : pointers->emplace_back(touch)).Locate(touch);
}

/// The mouse is a pointer of its own only when no finger drives it.
void TrackMouse() {
    // A tracked mouse goes on until its button is up, even if touches appear. It is reported as
    // moved while held, and `SendEvents` ignores a zero delta.
    if (FindPointer(PointerEvent::mouseId))
        Track({PointerEvent::mouseId, Input::mouseHeld() ? TouchPhase::Moved : TouchPhase::Ended,
               Input::mousePosition()});
    else if (Input::mousePressed() && Input::touches().empty())
        Track({PointerEvent::mouseId, TouchPhase::Began, Input::mousePosition()});
}

} // namespace

Ref<EventSystem> EventSystem::current() {
    return systems->empty() ? nullptr : systems->front();
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    if (const Pointer* pointer = FindPointer(pointerId))
        return pointer->overUI();
    // A mouse with no button held is not tracked, so its position is tested directly.
    return pointerId == PointerEvent::mouseId && Canvases::FrontmostAt(Input::mousePosition());
}

bool EventSystem::IsPressed(Ref<GameObject> object) {
    return object &&
           std::ranges::any_of(*pointers, [&](const Pointer& each) { return each.Presses(object); });
}

void EventSystem::Dispatch() {
    // Lifted pointers go only now, so that they could still be asked about for the rest of the
    // frame of their release.
    std::erase_if(*pointers, [](const Pointer& pointer) { return pointer.lifted(); });
    std::ranges::for_each(Input::touches(), Track);
    TrackMouse();
    // Sent after all pointers are located, so a handler that asks about another pointer gets this
    // frame's position.
    std::ranges::for_each(*pointers, &Pointer::SendEvents);
    // The wheel needs no press: it goes to the nearest scroll handler at or above the object under
    // the mouse.
    if (current() && Input::wheel() != Vector2())
        Send(Receiver<IScrollHandler>(Canvases::FrontmostAt(Input::mousePosition())),
             &IScrollHandler::OnScroll, {.position = Input::mousePosition(), .wheel = Input::wheel()});
}

void EventSystem::OnActivated() {
    // Later systems queue behind the current one and take over in order of activation when it is
    // deactivated.
    systems->push_back(this);
}

void EventSystem::OnDeactivated() {
    std::erase(*systems, this);
}

} // namespace Engine
