#pragma once

#include "engine/ui/graphics.h"

#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine::ui {

/// A letter as white pixels with its shape in their opacity.
struct GlyphPicture {
    Bitmap bitmap;
    /// From the pen to the picture's bottom left, in pixels.
    IVec2 offset{};
};

/// One font. Its measures are shares of the font's size.
class Typeface {
public:
    struct Glyph {
        unsigned index;
        float advance;
    };

    /// Throws `SetupError` if the font is missing or damaged.
    explicit Typeface(Font font);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    Glyph glyph(char32_t character);
    float kerning(unsigned left, unsigned right) const;
    /// How far above the baseline the eye puts the middle of a line.
    float middle() const { return middle_; }
    /// `size` and `outline`, by which the shape is widened all round, are in pixels.
    GlyphPicture draw(unsigned index, float size, float outline);

private:
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    float middle_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine::ui
