#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/AtlasTexture.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlVertices.h"

namespace Engine {

/// Draws the world's sprites, bands, texts and particles.
class BlendedPass {
public:
    BlendedPass();

    /// Blends the list's triangles over the bound target in one draw call, leaving its depth as it is.
    void Draw(const WorldList& list, AtlasTexture& atlas) const;

private:
    GlProgram program_;
    GlVertices vertices_;
};

} // namespace Engine
