#pragma once

#include "engine/ui/placement.h"
#include "engine/ui/typeface.h"

#include <span>

namespace engine::ui {

/// Breaks a text into lines, and makes it smaller until they fit a box. One serves many texts in turn.
class TextLayout {
public:
    struct Letter {
        char32_t character;
        unsigned glyph;
        /// A share of the font's size, with the kerning against the next letter.
        float advance;
        /// The start of its baseline, in the box's units.
        Vec2 pen{};
    };

    void arrange(std::string_view text, const TextStyle& style, const Box& box, Typeface& typeface);

    std::span<const Letter> letters() const { return letters_; }
    /// The size of the font at which the text fits.
    float size() const { return size_; }

private:
    struct Line {
        std::size_t first, end;
        float width;
    };

    void read(std::string_view text, Typeface& typeface);
    /// Widths are shares of the font's size. A word is never split, so the widest line may be too wide.
    float wrap(float width);
    /// Wraps as narrowly as the same number of lines allows, so that no word is left alone on the last.
    void evenOut(float width);
    void place(Align align, const Box& box, float middle);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    float size_ = 0;
};

} // namespace engine::ui
