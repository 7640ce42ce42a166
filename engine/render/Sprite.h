#pragma once

#include "engine/render/Margins.h"
#include "engine/scene/Asset.h"

#include <limits>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// A vector picture: content/art/NAME.svg, named like "icons/close". It is rasterised into the atlas when it
/// is first drawn, at the size it is drawn. Its root element gives its `width` and `height` in units, and may
/// give `data-border` and `data-overhang`, each as "left bottom right top". A soft picture
/// that is shown large spares time and memory with `data-texels`, the most that its longer side needs.
class Sprite : public Asset {
public:
    Vector2 size() const { return size_; }
    /// The size of the picture when it is scaled so that its longer side has that length.
    Vector2 ShapeOf(float length) const { return size_ / glm::max(size_.x, size_.y) * length; }
    /// The rim that keeps its size when the picture is stretched in nine slices; none for a plain picture.
    const Margins& border() const { return border_; }
    /// The part of the border that lies outside the rectangle that the sprite is drawn in, such as a shadow.
    const Margins& overhang() const { return overhang_; }

    /// The picture's place in the atlas for this frame, at about that many texels to one of its units. Large
    /// sizes come in steps, but a caller that animates a scale should still ask for few different ones.
    /// Nothing when the atlas is full or the picture cannot be drawn.
    std::optional<Rect> Texels(float pixelsPerUnit);

    static void Describe(TypeBuilder<Sprite>& type);

private:
    static bool Load(Asset& asset);

    std::string svg_;
    Vector2 size_{1};
    float mostTexels_ = std::numeric_limits<float>::infinity();
    Margins border_;
    Margins overhang_;
    std::map<int, std::optional<Rect>> placesByLength_;
    int atlasGeneration_ = 0;
};

} // namespace Engine
