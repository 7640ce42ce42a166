#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

/// How one glyph is to be rasterised. Lengths are quarters of a pixel.
struct GlyphRequest {
    unsigned glyph = 0;
    int size = 0;    ///< Of the em.
    int shift = 0;   ///< To the right, for a pen that is between two pixels.
    int outline = 0; ///< How far the shape is grown all round.

    auto operator<=>(const GlyphRequest&) const = default;
};

/// A white glyph with a clear rim of one texel.
struct GlyphBitmap {
    Bitmap bitmap;     ///< Empty for a blank.
    Vector2Int corner; ///< The bitmap's bottom-left corner, from the pen on the baseline.
};

/// One weight of the game's type family, read with FreeType. Metrics are in ems.
class Typeface {
public:
    /// Null when the family has no such weight ("Bold", "Medium").
    static std::unique_ptr<Typeface> Open(const std::string& weight);
    Typeface(const Typeface&) = delete;
    ~Typeface();

    /// 0 when the face lacks the character.
    unsigned GlyphOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    float capHeight() const;
    GlyphBitmap Rasterise(const GlyphRequest& request);

private:
    Typeface() = default;

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

} // namespace Engine
