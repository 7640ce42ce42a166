#pragma once

#include "engine/render/renderers/RibbonRenderer.h"

namespace Engine {

/// A band from its object back along the way that it came. It begins anew with each activation.
class TrailRenderer final : public RibbonRenderer {
public:
    float time = 0.3f; ///< Seconds of scaled time from the band's start to its end.

    static void Describe(TypeBuilder<TrailRenderer>& type);

private:
    struct Footprint {
        Vector3 position;
        double time;
    };

    void OnActivated() override;
    void OnLateFrame() override;
    void Trace(std::vector<RibbonPoint>& points) const override;

    std::vector<Footprint> footprints_; ///< The oldest first.
};

} // namespace Engine
