#pragma once

#include "engine/render/OverlayList.h"
#include "engine/render/gl/AtlasTexture.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlVertices.h"

namespace Engine {

/// Draws the 2D part of a frame.
class OverlayPass {
public:
    OverlayPass();

    /// Blends the list over the bound framebuffer, which is `screen` pixels large, and answers how many draw
    /// calls that took. Leaves blending on, and the depth test and culling off.
    int Draw(const OverlayList& list, AtlasTexture& atlas, Vector2Int screen);

private:
    void ProvideIndices(std::size_t quadCount);

    GlProgram program_;
    GlVertices vertices_;
    GlBuffer indices_;
    std::size_t indexedQuads_ = 0;
};

} // namespace Engine
