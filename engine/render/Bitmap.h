#pragma once

#include "engine/core/Math.h"

#include <glm/gtc/type_precision.hpp>

#include <vector>

namespace Engine {

/// Red, green, blue and alpha bytes, the first three already multiplied by the alpha.
using Texel = glm::u8vec4;

/// A picture in memory. Rows run from the bottom up.
struct Bitmap {
    Vector2Int size;
    std::vector<Texel> texels;

    Bitmap() = default;
    explicit Bitmap(Vector2Int size, Texel fill = {})
        : size(size), texels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Texel& at(int x, int y) { return texels[static_cast<std::size_t>(y) * size.x + x]; }
    const Texel& at(int x, int y) const { return texels[static_cast<std::size_t>(y) * size.x + x]; }
};

} // namespace Engine
