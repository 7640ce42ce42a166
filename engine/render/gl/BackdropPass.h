#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlProgram.h"

namespace Engine {

/// Draws the sky, or the plain background.
class BackdropPass {
public:
    BackdropPass();

    /// Covers the bound target, which is `screen` pixels large, in one draw call at the farthest depth.
    void Draw(const Backdrop& backdrop, Vector2Int screen) const;

private:
    GlProgram program_;
    GlVertexArray noVertices_;
};

} // namespace Engine
