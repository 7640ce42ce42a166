#pragma once

#include "engine/render/Bitmap.h"

#include <string_view>

namespace Engine {

/// Draws an SVG document so that its longer side is `length` texels, from the bitmap's top-left corner.
/// The bitmap is empty when the document cannot be read.
Bitmap RasteriseSvg(std::string_view svg, int length);

} // namespace Engine
