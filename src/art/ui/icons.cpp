/*
 * Paints an icon as a white shape with a dark edge, either from hand-drawn paths or from a glyph
 * of the icon font. `paintIcon` picks the path; anything without a painter of its own is looked up
 * in the font by its value.
 */
#include "art/ui/icons.h"

#include "art/common/painter.h"
#include "art/ui/theme.h"

namespace art {
namespace {

constexpr IVec2 Pixels{128};
constexpr Vec2 Units{100};
constexpr float Edge = 4;

/// The font's icons all lie where UTF-8 takes three bytes.
std::string utf8Of(Icon icon) {
    const auto code = static_cast<char32_t>(icon);
    // Splits the code into 4, 6 and 6 bits: 0xF143 becomes EF 85 83.
    return {char(0xE0 | code >> 12), char(0x80 | (code >> 6 & 0x3F)), char(0x80 | (code & 0x3F))};
}

void paintKite(Painter& p) {
    constexpr Vec2 Nose{80, 8}, Left{30, 17}, Right{88, 56}, Foot{34, 70};
    // The tail is stroked twice, dark at 13 units and then white at 5, which leaves an edge of 4
    // on both sides.
    for (const auto& [color, width] : {std::pair(theme::Ink, 5 + 2 * Edge), {color::White, 5}})
        p.moveTo(Foot).curveTo({14, 66}, {32, 94}, {10, 90}).stroke(color, width);
    p.polygon({Nose, Right, Foot, Left}).fillOutlined(color::White, theme::Ink, Edge);
    p.line(Nose, Foot).line(Left, Right).stroke(theme::Ink, 3);
}

void paintReel(Painter& p) {
    p.rect({28, 22}, {44, 56}).fillOutlined(color::White, theme::Ink, Edge);
    for (const float y : {38.0f, 50.0f, 62.0f}) p.line({28, y + 3}, {72, y - 3}).stroke(theme::Ink, 3);
    for (const float y : {12.0f, 76.0f})
        p.rect({17, y}, {66, 12}, 5).fillOutlined(color::White, theme::Ink, Edge);
}

void paintSun(Painter& p) {
    // Moves the origin to the middle, so that each turn of 45 degrees swings the next ray round
    // the disc.
    p.translate(Units / 2.0f);
    p.circle({}, 19).fillOutlined(color::White, theme::Ink, Edge);
    for (int ray = 0; ray < 8; ++ray) {
        p.rect({29, -3.5f}, {14, 7}, 3.5f).fillOutlined(color::White, theme::Ink, Edge);
        p.rotate(45);
    }
}

} // namespace

Bitmap paintIcon(Icon icon) {
    Painter p(Pixels, Units);
    if (icon == Icon::Kite) {
        paintKite(p);
    } else if (icon == Icon::Reel) {
        paintReel(p);
    } else if (icon == Icon::Sun) {
        paintSun(p);
    } else {
        // The font's strokes are thin beside the lettering, so they are thickened a little.
        const auto shape = [&]() -> Painter& {
            return p.text(utf8Of(icon), Units / 2.0f, 92, ui::Font::Icons, 88);
        };
        shape().fillOutlined(color::White, theme::Ink, Edge + 0.8f);
        // The stroke spreads the white 0.8 beyond the glyph's outline, and the dark edge above is
        // 0.8 wider to make up for it.
        shape().stroke(color::White, 1.6f);
    }
    return p.finish();
}

} // namespace art
