/*
 * Breaks a text into lines once, in the constructor, and afterwards answers from the stored
 * characters. Each character keeps its line and its pen position from that line's start, so the
 * box is needed only when quads or carets are asked for. `LineStart` applies the alignment for
 * both, which keeps carets in step with the glyphs.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/Unicode.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float tabWidthInEms = 2;
constexpr float largestEmInPixels = 256;
/// Above this size the eye no longer sees that a glyph was moved to a whole pixel.
constexpr float largestFinelyPlacedEm = 40;
/// Keeps a text on one line in a box that was fitted to it, whatever the rounding.
constexpr float wrapTolerance = 0.01f;

// Glyphs are requested in whole quarters of a pixel, so nearly equal sizes and offsets share one
// raster.
int ToQuarters(float pixels) {
    return RoundToInt(pixels * 4);
}

/// 0 for white space and control characters.
unsigned VisibleGlyph(const Typeface& face, char32_t character) {
    if (character <= ' ')
        return 0;
    const unsigned glyph = face.GlyphOf(character);
    return glyph ? glyph : face.GlyphOf('?');
}

/// Where the pen goes from `x` over a character that has no glyph.
float SkipBlank(const Typeface& face, char32_t character, float x, float size) {
    const float tab = tabWidthInEms * size;
    // Goes to the next stop, even from a position on one: at size 24 stops are 48 apart, and both
    // 48 and 50 lead to 96. A size of zero would divide by zero.
    if (character == '\t' && tab > 0)
        return (std::floor(x / tab) + 1) * tab;
    return character == ' ' ? x + face.Advance(face.GlyphOf(' ')) * size : x;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style_(style), lines_(1) {
    if (!style_.font)
        style_.font = Font::Default();
    const Typeface& face = style_.font->face();
    // A code point takes at most four bytes in UTF-8, so this cut keeps enough for the full length
    // while sparing the decoding of a huge text. The exact limit is applied after decoding.
    std::u32string codePoints = Unicode::ToCodePoints(text.substr(0, maximumLength * 4));
    codePoints.resize(std::min(codePoints.size(), maximumLength));
    characters_.reserve(codePoints.size() + 1);

    float x = 0;
    // Indices of the first character of the current line, and of the first one after its latest
    // blank.
    std::size_t lineStart = 0, wordStart = 0;
    float widthBeforeWord = 0;
    // Moves the characters from `index` on to a new line. If the word began at 60 and the pen is
    // at 90, each moves left by 60 and the new line starts out 30 wide. With nothing to move, the
    // pen returns to 0.
    const auto breakBefore = [&](std::size_t index) {
        const float shift = index < characters_.size() ? characters_[index].x : x;
        for (std::size_t i = index; i < characters_.size(); ++i)
            characters_[i] = {characters_[i].glyph, characters_[i].x - shift, lines_.size()};
        x -= shift;
        lines_.push_back(x);
        lineStart = wordStart = index;
    };
    for (const char32_t character : codePoints) {
        const unsigned glyph = VisibleGlyph(face, character);
        const float advance = glyph ? face.Advance(glyph) * style_.size : 0;
        const auto overflows = [&] {
            // The first character of a line never overflows, so even a tiny wrap width puts one on
            // each line.
            return x + advance > style_.wrapWidth + wrapTolerance && characters_.size() > lineStart;
        };
        if (glyph && wordStart > lineStart && overflows()) {
            // The old line gives up the word, and with it the blanks before the word.
            lines_.back() = widthBeforeWord;
            breakBefore(wordStart);
        }
        // Asked again, since the moved word may itself be too wide with this glyph. Then the break
        // falls inside it.
        if (glyph && overflows())
            breakBefore(characters_.size());

        characters_.push_back({glyph, x, lines_.size() - 1});
        if (glyph) {
            lines_.back() = x += advance;
        } else if (character == '\n') {
            breakBefore(characters_.size());
        } else {
            // Blanks move the pen but not the line's width, so trailing spaces do not push a
            // centred line aside.
            x = SkipBlank(face, character, x, style_.size);
            wordStart = characters_.size();
            widthBeforeWord = lines_.back();
        }
    }
    // Gives the caret behind the text a place, and an empty text one character.
    characters_.push_back({0, x, lines_.size() - 1});
    width_ = std::ranges::max(lines_);
}

void TextLayout::AppendQuads(const Rect& box, float pixelsPerUnit, float outline,
                             std::vector<AtlasQuad>& quads) const {
    // Raster pixels per unit. The cap stops huge text from filling the atlas: at size 24 it is 256
    // / 24, about 10.7, before quality. Quads are divided by the density again, so only sharpness
    // suffers.
    const float density =
        std::min(pixelsPerUnit, largestEmInPixels / style_.size) * Atlas::current().quality();
    const float em = style_.size * density;
    // Written as a negation so that NaN leaves here too.
    if (!style_.font || !(em >= 1 && density > 0))
        return;
    Font& font = *style_.font;
    // Capitals are centred in their line, so that a label looks centred in its button.
    const float baselineDrop = font.face().capHeight() * style_.size / 2;
    const float steps = em <= largestFinelyPlacedEm ? 4 : 1;
    const int growth = ToQuarters(Clamp01(outline / style_.size) * em);

    for (const Character& character : characters_) {
        if (!character.glyph)
            continue;
        const Vector2 exact =
            (LineStart(box, character.line) + Vector2(character.x, -baselineDrop)) * density;
        // The whole pixels go into the pen and the rest into the glyph's raster. With four steps,
        // 10.3 becomes 10.25: pen 10 and an offset of one quarter.
        const float x = std::round(exact.x * steps) / steps;
        const Vector2 pen(std::floor(x), std::round(exact.y));
        if (const auto& glyph = font.Glyph({character.glyph, ToQuarters(em), ToQuarters(x - pen.x), growth}))
            quads.push_back(
                {Rect::Between((pen + glyph->area.min()) / density, (pen + glyph->area.max()) / density),
                 glyph->texels});
    }
}

Vector2 TextLayout::CaretPosition(const Rect& box, std::size_t index) const {
    // Only a default-constructed layout has no characters, and it has no line to measure either.
    if (characters_.empty())
        return box.center();
    const Character& character = characters_[std::min(index, characters_.size() - 1)];
    return LineStart(box, character.line) + Vector2(character.x, 0);
}

std::size_t TextLayout::NearestCaret(const Rect& box, Vector2 point) const {
    const auto lineThenColumn = [&](const Character& character) {
        const Vector2 away = LineStart(box, character.line) + Vector2(character.x, 0) - point;
        // Pairs compare the vertical distance first, so the nearest line wins before any column in
        // it.
        return std::pair(std::abs(away.y), std::abs(away.x));
    };
    return std::ranges::min_element(characters_, {}, lineThenColumn) - characters_.begin();
}

Vector2 TextLayout::LineStart(const Rect& box, std::size_t line) const {
    // Each line is aligned by its own width, but vertically the text moves as one block.
    const Vector2 lead = (box.size() - Vector2(lines_[line], size().y)) * LeadingShare(style_.alignment);
    return {box.x + lead.x,
            box.max().y - lead.y - (static_cast<float>(line) + 0.5f) * lineHeight * style_.size};
}

} // namespace Engine
