/*
 * Reads metrics and glyph pictures from a font file through FreeType. `Rasterise` takes a glyph
 * from outline to grown outline to bitmap, each step replacing the one before. Requests come in
 * quarters of a pixel and are multiplied by 16 for FreeType.
 */
#include "engine/render/raster/Typeface.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

namespace Engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int unitsPerQuarter = 16;

/// FreeType's steps replace the glyph they work on, so this holds whichever is the latest.
struct OwnedGlyph {
    ~OwnedGlyph() { FT_Done_Glyph(glyph); }

    FT_Glyph glyph = nullptr;
};

// Replaces the outline by its outer border, `radius` 64ths of a pixel further out. If no stroker
// can be made, the glyph stays as it was.
void Grow(FT_Library library, FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker))
        return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
    const Vector2Int size(glyph.bitmap.width, glyph.bitmap.rows);
    if (size.x == 0 || size.y == 0)
        return {};
    // The rim adds two texels to each dimension and moves the corner by -1: a 10 by 12 glyph
    // becomes 12 by 14. `top` counts up from the baseline, so taking off the height gives the
    // bottom.
    GlyphBitmap result{Bitmap(size + 2), Vector2Int(glyph.left, glyph.top - size.y) - 1};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            result.bitmap.at(x + 1, size.y - y) = Texel(glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
    return result;
}

} // namespace

std::unique_ptr<Typeface> Typeface::Open(const std::string& weight) {
    const std::string file = fmt::format("{}/Quicksand-{}.ttf", MARLOX_FONT_FOLDER, weight);
    std::unique_ptr<Typeface> typeface(new Typeface);
    // On failure the destructor releases whatever was opened.
    if (FT_Init_FreeType(&typeface->library_) ||
        FT_New_Face(typeface->library_, file.c_str(), 0, &typeface->face_))
        return nullptr;
    return typeface;
}

Typeface::~Typeface() {
    // This also frees the faces opened from the library, so `face_` needs no call of its own.
    FT_Done_FreeType(library_);
}

unsigned Typeface::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(face_, character);
}

float Typeface::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 600 in a face of 1000 units to the em gives 0.6.
    FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face_->units_per_EM;
}

float Typeface::capHeight() const {
    const auto* table = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // A face without an OS/2 table falls back on its ascender.
    return static_cast<float>(table ? table->sCapHeight : face_->ascender) / face_->units_per_EM;
}

GlyphBitmap Typeface::Rasterise(const GlyphRequest& request) {
    OwnedGlyph owned;
    // At 72 dots an inch a point is a pixel, so a size of 50 becomes 800 64ths, or 12.5 pixels.
    // The size stays set on the shared face, hence each request sets its own.
    if (FT_Set_Char_Size(face_, 0, request.size * unitsPerQuarter, 72, 72) ||
        FT_Load_Glyph(face_, request.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face_->glyph, &owned.glyph))
        return {};
    // The stroker works on outlines, so growing has to come before the conversion to a bitmap.
    if (request.outline > 0)
        Grow(library_, owned.glyph, request.outline * unitsPerQuarter);
    // A shift of 2 is 32 64ths, half a pixel.
    const FT_Vector shift{request.shift * unitsPerQuarter, 0};
    if (FT_Glyph_To_Bitmap(&owned.glyph, FT_RENDER_MODE_NORMAL, &shift, true))
        return {};
    // The cast holds only because the conversion above has succeeded.
    return ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(owned.glyph));
}

} // namespace Engine
