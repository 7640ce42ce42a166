/*
 * Records where the object was at each late frame and traces those footprints as a band, with age
 * as the share. At a `time` of 0.3, a footprint 0.15 seconds old has share 0.5.
 */
#include "engine/render/renderers/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

void TrailRenderer::OnActivated() {
    Renderer::OnActivated();
    // Starting with one footprint keeps `back()` valid in `OnLateFrame`, which in turn ends by
    // adding one.
    footprints_.assign({{transform()->position(), Time::time()}});
}

void TrailRenderer::OnLateFrame() {
    const Footprint now{transform()->position(), Time::time()};
    // While the object rests, its newest footprint is renewed instead of piling up copies.
    if (footprints_.back().position == now.position)
        footprints_.pop_back();
    std::erase_if(footprints_, [&](const Footprint& old) { return !(now.time - old.time <= time); });
    footprints_.push_back(now);
}

void TrailRenderer::Trace(std::vector<RibbonPoint>& points) const {
    for (const Footprint& footprint : footprints_)
        points.push_back(
            PointAt(footprint.position, static_cast<float>(Time::time() - footprint.time) / time));
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<RibbonRenderer>().Field("time", &TrailRenderer::time);
}

} // namespace Engine
