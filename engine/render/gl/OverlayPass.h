#pragma once

#include "engine/render/OverlayList.h"
#include "engine/render/gl/AtlasTexture.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlVertices.h"

namespace Engine {

/// Draws the 2D part of a frame in one call. Only a large area of one colour, such as a dimmer, gets a call
/// of its own: without the texture a software rasteriser fills it four times as fast.
class OverlayPass {
public:
    OverlayPass();

    /// Blends the list over the bound framebuffer, which is `screen` pixels large, and answers how many draw
    /// calls that took. Leaves blending on, and the depth test and culling off.
    int Draw(const OverlayList& list, AtlasTexture& atlas, Vector2Int screen);

private:
    void ProvideIndices(std::size_t quadCount);

    GlProgram textured_;
    GlProgram plain_;
    GlVertices vertices_;
    GlBuffer indices_;
    std::size_t indexedQuads_ = 0;
};

} // namespace Engine
