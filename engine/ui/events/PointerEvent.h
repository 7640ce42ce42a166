#pragma once

#include "engine/core/Math.h"

// A pointer's event goes to the frontmost ray-cast target under it or, when that object has no enabled
// component with the matching interface, to the nearest ancestor that has.
namespace Engine {

/// Positions are screen pixels.
struct PointerEvent {
    /// The id of a mouse that is not also a finger.
    static constexpr int mouseId = -1;

    int pointerId = mouseId; ///< The finger's id.
    Vector2 position;
    Vector2 delta; ///< Movement since the last frame.
    Vector2 pressPosition;
    Vector2 wheel; ///< Notches, for a scroll event.
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// For the object that was pressed, wherever the pointer lifts; also when another object's drag takes over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same object, without another object's drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag begins once a held pointer has moved a little, and stays with the object on which it was pressed.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the pointer has moved, the first one included.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

} // namespace Engine
