#pragma once

namespace Engine {

class CanvasPainter;
struct CanvasState;

/// A component that takes part in drawing the canvas above it, while it is active and enabled.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;

    /// Changes the conditions under which its own object and everything below it are drawn and touched.
    virtual void Affect(CanvasState&) const {}
    /// Adds its quads, in front of what comes earlier in the hierarchy. It must leave the scene as it is.
    virtual void Paint(CanvasPainter&) {}
};

} // namespace Engine
