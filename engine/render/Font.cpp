/*
 * Opens a typeface by the asset's name and keeps each requested glyph with its place in the atlas.
 */
#include "engine/render/Font.h"

#include "engine/scene/Resources.h"

namespace Engine {

Ref<Font> Font::Default() {
    static Ref<Font> bold;
    if (!bold)
        bold = Resources::Load<Font>("Bold");
    return bold;
}

Typeface& Font::face() const {
    if (!face_)
        throw NullReferenceError("the font has no typeface");
    return *face_;
}

const std::optional<AtlasQuad>& Font::Glyph(const GlyphRequest& request) {
    Atlas& atlas = Atlas::current();
    // A new generation has emptied the atlas, so the kept places are void. The first call differs
    // too, as generations start at 1.
    if (std::exchange(atlasGeneration_, atlas.generation()) != atlas.generation())
        glyphs_.clear();
    const auto [entry, isNew] = glyphs_.try_emplace(request);
    if (isNew) {
        const auto [bitmap, corner] = face().Rasterise(request);
        if (const std::optional<Rect> place = atlas.Add(bitmap))
            entry->second = {Rect::Between(corner, corner + bitmap.size), *place};
    }
    // An empty result is kept as well, so a blank or refused glyph is not rasterised again in this
    // generation.
    return entry->second;
}

bool Font::Load(Asset& asset) {
    auto& font = static_cast<Font&>(asset);
    font.face_ = Typeface::Open(asset.name());
    return font.face_ != nullptr;
}

void Font::Describe(TypeBuilder<Font>& type) {
    type.Attribute(AssetSource{.load = &Font::Load});
}

} // namespace Engine
