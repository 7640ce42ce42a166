#pragma once

#include "engine/render/WorldPainter.h"
#include "engine/render/renderers/Renderer.h"

#include <vector>

namespace Engine {

/// Base of the bands that face the camera and change in width and colour from their start to their end.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 0.1f; ///< In local units, like `endWidth`.
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    Bounds bounds() const final;
    void Draw(WorldPainter& painter) final;

    static void Describe(TypeBuilder<RibbonRenderer>& type);

protected:
    /// Appends the points of the band, each made by `PointAt`.
    virtual void Trace(std::vector<RibbonPoint>& points) const = 0;
    /// The band at a world position that lies `share` of the way from its start to its end.
    RibbonPoint PointAt(Vector3 position, float share) const;

private:
    std::vector<RibbonPoint> drawn_; ///< Kept between frames for its memory.
};

} // namespace Engine
