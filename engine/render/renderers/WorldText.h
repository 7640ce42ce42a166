#pragma once

#include "engine/render/TextLayout.h"
#include "engine/render/renderers/Renderer.h"

#include <string>
#include <vector>

namespace Engine {

/// A text in its object's xy plane, centred on the object. Lengths are local units.
class WorldText final : public Renderer {
public:
    float size = 1;    ///< Of the em.
    float outline = 0; ///< The width of a rim around the letters.
    Color outlineColor = Color::black;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Its alpha also fades the rim.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    Bounds bounds() const override;
    void Draw(WorldPainter& painter) override;

    static void Describe(TypeBuilder<WorldText>& type);

private:
    /// What the glyphs were made for, besides the text.
    struct GlyphKey {
        float size = 0;
        float outline = 0;
        float pixelsPerUnit = 0;
        int atlasGeneration = 0;

        bool operator==(const GlyphKey&) const = default;
    };

    TextLayout layout() const { return {text_, {.size = size}}; }

    std::string text_;
    Color color_ = Color::white;
    GlyphKey key_;
    std::vector<AtlasQuad> letters_;
    std::vector<AtlasQuad> rims_;
};

} // namespace Engine
