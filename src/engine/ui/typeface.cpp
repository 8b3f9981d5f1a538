/*
 * Wraps one FreeType face: it measures letters in unscaled font units and renders them as bitmaps
 * on request. Measures are divided by the units per em, so they hold at any size, and are cached
 * by character. Drawing works from the glyph index and sets the face's size each time, so it
 * depends on no earlier call.
 */
#include "engine/ui/typeface.h"

#include "engine/platform/files.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace engine::ui {
namespace {

/// Half the height of a capital, and the middle of an icon's square.
constexpr float LetterMiddle = 0.35f, IconMiddle = 0.375f;

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

void widen(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border and frees the old one, which is why it is passed by
    // reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphPicture pictureOf(const FT_BitmapGlyphRec& glyph) {
    const IVec2 size(glyph.bitmap.width, glyph.bitmap.rows);
    // FreeType gives the height of the top row above the baseline: a top of 20 with 26 rows puts
    // the bottom at -6.
    GlyphPicture picture{Bitmap(size), {glyph.left, glyph.top - size.y}};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            picture.bitmap.at(x, y) = {255, 255, 255, glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]};
    return picture;
}

} // namespace

Typeface::Typeface(Font font) : middle_(font == Font::Icons ? IconMiddle : LetterMiddle) {
    const auto file = dataFile(fileOf(font));
    if (FT_Init_FreeType(&library_) == 0 && FT_New_Face(library_, file.c_str(), 0, &face_) == 0) return;
    // The destructor does not run when the constructor throws, so the library is released here.
    FT_Done_FreeType(library_);
    throw SetupError(fmt::format("The font {} is damaged: install the game again.", file.string()));
}

Typeface::~Typeface() {
    // This also frees the face, which belongs to the library.
    FT_Done_FreeType(library_);
}

Typeface::Glyph Typeface::glyph(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(face_, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
        // An advance of 1024 in a font of 2048 units per em becomes 0.5.
        entry->second = {index, static_cast<float>(advance) / face_->units_per_EM};
    }
    return entry->second;
}

float Typeface::kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face_->units_per_EM;
}

GlyphPicture Typeface::draw(unsigned index, float size, float outline) {
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is one pixel, so the size can be given in pixels.
    FT_Set_Char_Size(face_, 0, toFixed(size), 72, 72);
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (FT_Get_Glyph(face_->glyph, &glyph) != 0) return {};
    if (outline > 0) widen(library_, glyph, outline);
    GlyphPicture picture;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        picture = pictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    // Whether or not the conversion succeeded, the pointer holds exactly one glyph to free; on
    // failure the picture stays empty.
    FT_Done_Glyph(glyph);
    return picture;
}

} // namespace engine::ui
