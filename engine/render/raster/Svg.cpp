/*
 * Rasterises SVG text through SDL_image and converts the result to a `Bitmap`, with the bottom row
 * first and colours multiplied by alpha.
 */
#include "engine/render/raster/Svg.h"

#include <SDL_image.h>

#include <memory>

namespace Engine {

Bitmap RasteriseSvg(std::string_view svg, int length) {
    // The stream reads straight from `svg` without a copy.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        source ? IMG_LoadSizedSVG_RW(source.get(), length, length) : nullptr, SDL_FreeSurface);
    // The loop below reads four bytes a texel in the order red, green, blue, alpha, so any other
    // format is refused.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32)
        return {};

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by `pitch`, since a surface may pad them.
        const auto* from = static_cast<const Uint8*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, from += 4) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            const auto covered = [&](int channel) { return (from[channel] * from[3] + 127) / 255; };
            bitmap.at(x, y) = Texel(covered(0), covered(1), covered(2), from[3]);
        }
    }
    return bitmap;
}

} // namespace Engine
