/*
 * Carries local positions into world space for the ribbon base to draw. The share counts points,
 * not distance: of five positions the third gets 2 / 4 = 0.5.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/scene/Transform.h"

namespace Engine {

void LineRenderer::Trace(std::vector<RibbonPoint>& points) const {
    const float last = static_cast<float>(positions.size()) - 1;
    for (float index = 0; const Vector3& position : positions)
        points.push_back(PointAt(transform()->TransformPoint(position), index++ / last));
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<RibbonRenderer>().Field("positions", &LineRenderer::positions);
}

} // namespace Engine
