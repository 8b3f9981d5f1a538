/*
 * Turns a text into placed letters in four steps: decode and measure it, shrink the size until the
 * wrapped lines fit, even out the lines, then set each letter's pen. Measures are shares of the
 * font's size, so trying a smaller size only means wrapping again, never measuring again.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <unicode/utf8.h>

namespace engine::ui {
namespace {

constexpr float LineSpacing = 1.18f;
constexpr float ShrinkStep = 0.94f;
constexpr float SmallestSize = 4;

bool isGap(char32_t character) {
    return character == ' ' || character == '\n';
}

} // namespace

void TextLayout::arrange(std::string_view text, const TextStyle& style, const Box& box, Typeface& typeface) {
    read(text, typeface);
    const Vec2 room = box.size();
    for (size_ = style.size;; size_ *= ShrinkStep) {
        const float width = wrap(room.x / size_);
        const float height = 1 + static_cast<float>(lines_.size() - 1) * LineSpacing;
        // The lower bound ends the loop for a box that no size can fit, such as an empty one; the
        // text then overflows.
        if ((width * size_ <= room.x && height * size_ <= room.y) || size_ < SmallestSize) break;
    }
    evenOut(room.x / size_);
    place(style.align, box, typeface.middle());
}

void TextLayout::read(std::string_view text, Typeface& typeface) {
    letters_.clear();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, at, text.size(), character);
        if (character == '\r') continue;
        // A newline is measured as a space but keeps its character, which later forces the break.
        const auto [glyph, advance] = typeface.glyph(character == '\n' ? ' ' : character);
        // Kerning goes into the previous letter's advance, so plain sums of advances give true
        // widths.
        if (!letters_.empty()) letters_.back().advance += typeface.kerning(letters_.back().glyph, glyph);
        letters_.push_back({static_cast<char32_t>(character), glyph, advance});
    }
}

float TextLayout::wrap(float width) {
    lines_.assign(1, {0, 0, 0});
    float gap = 0;
    // The bound includes the end, so an empty text still has one line and a final newline opens an
    // empty one.
    for (std::size_t first = 0, end = 0; first <= letters_.size(); first = ++end) {
        float word = 0;
        for (; end < letters_.size() && !isGap(letters_[end].character); ++end) word += letters_[end].advance;
        const bool forced = first > 0 && letters_[first - 1].character == '\n';
        // The first word of a line stays however wide it is. At a width of 10, a line of 6, a gap
        // of 1 and a word of 4 make 11, so the word moves down.
        if (Line& line = lines_.back(); forced || (line.width > 0 && line.width + gap + word > width))
            lines_.push_back({first, end, word});
        else
            line = {line.first, end, line.width + gap + word};
        if (end < letters_.size()) gap = letters_[end].advance;
    }
    return std::ranges::max(lines_, {}, &Line::width).width;
}

void TextLayout::evenOut(float width) {
    const std::size_t count = lines_.size();
    if (count < 2) return;
    for (float widest = wrap(width);;) {
        const float narrower = widest - 0.01f;
        widest = wrap(narrower);
        // Stops when a line is added or a single word is too wide; the last width that worked is
        // then wrapped again.
        if (lines_.size() > count || widest > narrower) break;
        width = narrower;
    }
    wrap(width);
}

void TextLayout::place(Align align, const Box& box, float middle) {
    const float side = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
    // Two lines at size 10 with a middle of 0.35 have baselines 2.4 above and 9.4 below the
    // centre.
    float y = box.centre().y + (static_cast<float>(lines_.size() - 1) * LineSpacing / 2 - middle) * size_;
    for (const Line& line : lines_) {
        float x = box.min.x + (box.size().x - line.width * size_) * side;
        for (std::size_t i = line.first; i < line.end; ++i) {
            letters_[i].pen = {x, y};
            x += letters_[i].advance * size_;
        }
        y -= LineSpacing * size_;
    }
}

} // namespace engine::ui
