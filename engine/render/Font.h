#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/raster/Typeface.h"
#include "engine/scene/Asset.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine {

/// A weight of Quicksand, named "Bold" or "Medium". Its glyphs are rasterised into the atlas when first
/// drawn.
class Font : public Asset {
public:
    /// "Bold". Throws `ContentError` when it is not installed.
    static Ref<Font> Default();

    /// Throws `NullReferenceError` for a font that was not loaded by name.
    Typeface& face() const;
    /// The glyph for this frame; its area is in pixels from the pen. Nothing for a blank or a full atlas.
    const std::optional<AtlasQuad>& Glyph(const GlyphRequest& request);

    static void Describe(TypeBuilder<Font>& type);

private:
    static bool Load(Asset& asset);

    std::unique_ptr<Typeface> face_;
    std::map<GlyphRequest, std::optional<AtlasQuad>> glyphs_;
    int atlasGeneration_ = 0;
};

} // namespace Engine
