#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace Engine {

class GameObject;
class Graphic;

/// What an object inherits from the groups, masks and controls on it and above it.
struct CanvasState {
    /// The state at the top of a canvas.
    CanvasState();
    /// The state of `object`, worked out from its ancestors.
    static CanvasState Of(const GameObject& object);
    /// Goes on from the state of an object's parent to its own.
    void Enter(const GameObject& object);

    /// Cuts off everything outside this part of the screen.
    void ClipTo(const Rect& screenArea);
    /// Draws everything scaled about a screen point, while it stays where it is for pointers and layout.
    void ScaleAbout(Vector2 screenPoint, Vector2 factor);
    Vector2 ToDrawn(Vector2 screenPoint) const { return screenPoint * drawnScale + drawnShift; }

    bool shown = true; ///< False under a disabled canvas.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    Rect clip;
    Vector2 drawnScale{1};
    Vector2 drawnShift;
    /// One graphic that a control paints over with `wash`, as strongly as that colour's alpha says.
    const Graphic* washed = nullptr;
    Color wash;
};

} // namespace Engine
