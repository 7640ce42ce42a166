#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <glm/gtc/type_precision.hpp>

#include <vector>

namespace Engine {

/// Red, green, blue and alpha bytes, the first three already multiplied by the alpha.
using Texel = glm::u8vec4;

/// The texel for `color`, faded further by `alpha`.
inline Texel Premultiplied(Color color, float alpha = 1) {
    const Vector4 channels(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1);
    return Texel(channels * Clamp01(color.a) * Clamp01(alpha) * 255.f + 0.5f);
}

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
