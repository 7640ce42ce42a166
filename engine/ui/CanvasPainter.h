#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/OverlayList.h"
#include "engine/ui/CanvasState.h"

#include <span>

namespace Engine {

/// Takes the shapes of one object under a canvas into the draw list: placed, faded and clipped. Points are in
/// the object's local space.
class CanvasPainter {
public:
    /// The most corners of a shape.
    static constexpr std::size_t maximumCorners = 4;

    struct Corner {
        Vector2 position;
        Vector2 texel;
    };

    CanvasPainter(OverlayList& list, const CanvasState& state, const Matrix4x4& localToScreen,
                  float canvasScale);

    const CanvasState& state() const { return state_; }
    /// The resolution to rasterise for. It is exact for an object that is not scaled within its canvas, and
    /// otherwise goes in octaves, so that an animated scale reuses what is in the atlas.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The nearest point on the pixel grid; the point itself while the object is scaled or turned.
    Vector2 Snap(Vector2 point) const;
    /// Whether any of this area can be seen.
    bool IsVisible(const Rect& area) const;

    void AddQuad(const AtlasQuad& quad, Color color);
    /// A convex shape of three or four corners, in order around it.
    void AddShape(std::span<const Corner> corners, Color color);

private:
    Vector2 ToScreen(Vector2 point) const { return origin_ + axes_ * point; }

    OverlayList& list_;
    const CanvasState& state_;
    glm::mat2 axes_;
    Vector2 origin_;
    float pixelsPerUnit_;
    bool onGrid_;
};

} // namespace Engine
