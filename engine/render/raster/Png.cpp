/*
 * Writes a bitmap through SDL_image, after turning its rows over and making every texel opaque.
 */
#include "engine/render/raster/Png.h"

#include "engine/core/Errors.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

namespace Engine {

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    const auto width = picture.size.x, height = picture.size.y;
    std::vector<Texel> topDown;
    // Row 0 of a `Bitmap` is the bottom one, while SDL expects the top row first.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            topDown.emplace_back(glm::u8vec3(picture.at(x, y)), 255);
    // The surface borrows the pixels of `topDown`, which therefore has to outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw IOError(fmt::format("{} cannot be written ({})", file.string(), SDL_GetError()));
}

} // namespace Engine
