/*
 * Builds a band from the points that the subclass traces, for its bounds as well as its drawing.
 * `Trace` calls back into `PointAt`, which blends width and colour by share and applies scale and
 * tint.
 */
#include "engine/render/renderers/RibbonRenderer.h"

#include "engine/core/BoundsMath.h"
#include "engine/scene/Transform.h"

namespace Engine {

Bounds RibbonRenderer::bounds() const {
    std::vector<RibbonPoint> points;
    Trace(points);
    if (points.empty())
        return {transform()->position(), {}};
    // Half the widest width pads the points: widths 0.2 and 0.6 at scale 2 give 0.6.
    return BoundsAround(points, std::max(startWidth, endWidth) * scale() / 2, &RibbonPoint::position);
}

void RibbonRenderer::Draw(WorldPainter& painter) {
    // `Trace` appends, so the last frame's points must go first.
    drawn_.clear();
    Trace(drawn_);
    painter.AddRibbon(drawn_);
}

RibbonPoint RibbonRenderer::PointAt(Vector3 position, float share) const {
    return {position, Lerp(startWidth, endWidth, share) * scale(),
            Lerp(startColor, endColor, share) * tint()};
}

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Base<Renderer>()
        .Field("startWidth", &RibbonRenderer::startWidth)
        .Field("endWidth", &RibbonRenderer::endWidth)
        .Field("startColor", &RibbonRenderer::startColor)
        .Field("endColor", &RibbonRenderer::endColor);
}

} // namespace Engine
