/*
 * Loads SVG text with the few attributes that layout needs, and turns it into atlas texels on
 * demand. Loading only scans the root element; rasterising waits for `Texels`, which keeps one
 * place for each raster length until the atlas starts a new generation.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Atlas.h"
#include "engine/render/raster/Svg.h"
#include "engine/scene/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <sstream>

namespace Engine {
namespace {

constexpr int longestExactLength = 96;
constexpr int longestLength = 1024;

/// The length in texels at which to rasterise a side that is drawn this many pixels long.
int RasterLength(float pixels) {
    const int length = std::clamp(RoundToInt(pixels), 1, longestLength);
    // Up to 96 texels each length is exact. Beyond that there are eight steps to a doubling,
    // rounded up: 100 has a step of 64 / 8 = 8 and becomes 104.
    const int step = length <= longestExactLength ? 1 : std::bit_floor<unsigned>(length) / 8;
    return (length + step - 1) / step * step;
}

/// Reads the numbers of an attribute of the root element, and leaves them alone when there is none.
void ReadAttribute(std::string_view svg, std::string_view name, std::same_as<float> auto&... numbers) {
    // Narrows the view to the root's opening tag, so attributes of inner elements are not found.
    // Without an svg element it becomes empty.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = svg.find(opening);
    if (start == std::string_view::npos)
        return;
    std::istringstream stream{std::string(svg.substr(start + opening.size()))};
    (stream >> ... >> numbers);
}

Margins ReadMargins(std::string_view svg, std::string_view name) {
    Margins margins;
    ReadAttribute(svg, name, margins.left, margins.bottom, margins.right, margins.top);
    return margins;
}

} // namespace

std::optional<Rect> Sprite::Texels(float pixelsPerUnit) {
    Atlas& atlas = Atlas::current();
    // A new generation makes the remembered places worthless.
    if (std::exchange(atlasGeneration_, atlas.generation()) != atlas.generation())
        placesByLength_.clear();

    const float longSide = std::max(size_.x, size_.y);
    const int wanted = RasterLength(std::min(longSide * pixelsPerUnit, mostTexels_));
    // Stepped again after scaling, so that quality does not bring in extra lengths.
    const int length = RasterLength(static_cast<float>(wanted) * atlas.quality());
    // The entry stays even when adding fails below, so a picture without a place is not rasterised
    // again in this generation.
    const auto [entry, isNew] = placesByLength_.try_emplace(length);
    if (isNew) {
        const Vector2 exactSize = size_ / longSide * static_cast<float>(length);
        // The bitmap has whole texels, but the picture's shorter side may not: 30 by 20 units at
        // length 64 is 42.67 texels high. The place is therefore cut to the exact size, measured
        // from the top left.
        if (const std::optional<Rect> place = atlas.Add(RasteriseSvg(svg_, length)))
            entry->second = Rect::Between(Vector2(place->x, place->max().y - exactSize.y),
                                          Vector2(place->x + exactSize.x, place->max().y));
    }
    return entry->second;
}

bool Sprite::Load(Asset& asset) {
    auto& sprite = static_cast<Sprite&>(asset);
    const std::string file = fmt::format("art/{}.svg", asset.name());
    std::optional<std::string> svg = Resources::TryReadFile(file);
    if (!svg)
        return false;
    // Starts at zero so that a missing attribute is caught by the check below.
    Vector2 size;
    ReadAttribute(*svg, "width", size.x);
    ReadAttribute(*svg, "height", size.y);
    if (size.x <= 0 || size.y <= 0)
        throw ContentError(fmt::format("{}: expected an svg element with a width and a height", file));
    sprite.size_ = size;
    ReadAttribute(*svg, "data-texels", sprite.mostTexels_);
    sprite.border_ = ReadMargins(*svg, "data-border");
    sprite.overhang_ = ReadMargins(*svg, "data-overhang");
    // Moved last, because the reads above still look into the text.
    sprite.svg_ = std::move(*svg);
    return true;
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Attribute(AssetSource{.load = &Sprite::Load});
}

} // namespace Engine
