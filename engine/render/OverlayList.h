#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <vector>

namespace Engine {

struct OverlayVertex {
    Vector2 position; ///< Pixels from the bottom-left corner of the screen.
    Vector2 texel;    ///< A place in the atlas.
    Texel color;      ///< Multiplies what the atlas holds there.

    bool operator==(const OverlayVertex&) const = default;
};

/// The corners of a convex shape, in order around it either way. A triangle repeats its last corner.
using OverlayQuad = std::array<OverlayVertex, 4>;

/// The 2D part of a frame's draw list: quads from back to front, already clipped, to be blended over the
/// finished 3D picture. Equal lists give equal pictures.
struct OverlayList {
    std::vector<OverlayQuad> quads;
    int atlasGeneration = 0;

    bool operator==(const OverlayList&) const = default;
};

} // namespace Engine
