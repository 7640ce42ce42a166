#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

/// The run's `Atlas` as a texture, with premultiplied alpha and linear filtering. There is one at a time.
class AtlasTexture {
public:
    /// Brings the texture up to date and binds it to the active unit.
    void Bind();
    /// What turns a place in the atlas into texture coordinates. It changes as the atlas grows, so ask after
    /// `Bind`.
    Vector2 texelSize() const { return 1.f / Vector2(size_); }

private:
    GlTexture texture_;
    Vector2Int size_;
};

} // namespace Engine
