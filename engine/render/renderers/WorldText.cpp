/*
 * Keeps glyph quads between frames and remakes them when the text or a part of the glyph key
 * changes. Colours are applied as the quads are added, so a new colour or tint needs no new
 * glyphs.
 */
#include "engine/render/renderers/WorldText.h"

#include "engine/core/BoundsMath.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace Engine {

void WorldText::setText(std::string_view text) {
    // The key does not hold the text, so a changed text resets it to make the next `Draw` lay out
    // again.
    if (text_ != text)
        key_ = {};
    text_ = text;
}

Bounds WorldText::bounds() const {
    // The rim widens both sides: a layout of 4 by 1 with outline 0.1 has half extents 2.1 and 0.6.
    return Transformed({{}, {layout().size() * 0.5f + outline, 0}}, transform()->localToWorld());
}

void WorldText::Draw(WorldPainter& painter) {
    const Matrix4x4& placement = transform()->localToWorld();
    const GlyphKey key{size, outline, painter.PixelsPerUnit(placement), Atlas::current().generation()};
    // Stores the new key and compares the old one in a single step.
    if (std::exchange(key_, key) != key) {
        const TextLayout lines = layout();
        letters_.clear();
        rims_.clear();
        lines.AppendQuads({}, key.pixelsPerUnit, 0, letters_);
        if (outline > 0)
            lines.AppendQuads({}, key.pixelsPerUnit, outline, rims_);
    }
    // Rims go in before letters so that the letters lie over them.
    for (const AtlasQuad& rim : rims_)
        painter.AddQuad(rim, placement, outlineColor.WithAlpha(outlineColor.a * color_.a) * tint());
    for (const AtlasQuad& letter : letters_)
        painter.AddQuad(letter, placement, color_ * tint());
}

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    type.Base<Renderer>()
        .Field("text", &WorldText::text_)
        .Field("color", &WorldText::color_)
        .Field("size", &WorldText::size)
        .Field("outline", &WorldText::outline)
        .Field("outlineColor", &WorldText::outlineColor);
}

} // namespace Engine
