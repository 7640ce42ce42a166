#pragma once

#include "engine/render/Alignment.h"
#include "engine/render/Font.h"

#include <limits>
#include <string_view>
#include <vector>

namespace Engine {

/// Lengths are in the units of whoever draws the text.
struct TextStyle {
    Ref<Font> font; ///< `Font::Default` when absent.
    float size = 24;
    Alignment alignment = Alignment::Center;
    /// Lines break between words to stay this narrow, and inside a word that is wider.
    float wrapWidth = std::numeric_limits<float>::infinity();

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines. Line feeds and tabs do their work; a malformed byte and a character that the
/// font lacks show as a question mark. Make one when the text changes, and keep its quads until the atlas's
/// generation does.
class TextLayout {
public:
    /// What follows this many characters is left out.
    static constexpr std::size_t maximumLength = 10'000;
    /// From one baseline to the next, in ems.
    static constexpr float lineHeight = 1.25f;

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    const TextStyle& style() const { return style_; }
    /// The widest line by the height of all lines. An empty text has one line.
    Vector2 size() const { return {width_, static_cast<float>(lines_.size()) * lineHeight * style_.size}; }

    /// Appends the glyphs, aligned in `box` (which may be a point), rasterised for that many pixels to a unit
    /// and placed on a pixel grid through (0, 0). `outline` grows each glyph by that many units all round.
    void AppendQuads(const Rect& box, float pixelsPerUnit, float outline,
                     std::vector<AtlasQuad>& quads) const;

    /// The middle of a caret in front of the character with this index, or behind the text.
    Vector2 CaretPosition(const Rect& box, std::size_t index) const;
    /// The index whose caret is nearest to the point.
    std::size_t NearestCaret(const Rect& box, Vector2 point) const;

private:
    struct Character {
        unsigned glyph; ///< 0 for white space.
        float x;        ///< Of the pen, from the start of the line.
        std::size_t line;
    };

    /// The middle of the line's left edge.
    Vector2 LineStart(const Rect& box, std::size_t line) const;

    TextStyle style_;
    std::vector<Character> characters_; ///< With a blank one behind the text.
    std::vector<float> lines_;          ///< Their widths.
    float width_ = 0;
};

} // namespace Engine
