#pragma once

#include "engine/render/renderers/RibbonRenderer.h"

namespace Engine {

/// A line through given points.
class LineRenderer final : public RibbonRenderer {
public:
    std::vector<Vector3> positions; ///< In local space.

    static void Describe(TypeBuilder<LineRenderer>& type);

private:
    void Trace(std::vector<RibbonPoint>& points) const override;
};

} // namespace Engine
