/*
 * Paints three flags in a square of 100 units and cuts each to a round badge with a common white
 * rim. `badge` draws the rim and sets the clip before it calls the flag's painter, so the painters
 * may fill the whole square.
 */
#include "art/ui/flags.h"

#include "art/common/painter.h"
#include "art/ui/theme.h"

namespace art {
namespace {

constexpr Vec2 Centre{50};
constexpr Color Red = rgb(0xE23440), Yellow = rgb(0xFFD429), Blue = rgb(0x1F46A8);

void paintPortuguese(Painter& p) {
    p.wash(rgb(0x17A94B));
    p.polygon({{10, 50}, {50, 21}, {90, 50}, {50, 79}}).fill(Yellow);
    // Keeps the blue and the white band inside the disc. The band is the top of a much larger
    // circle, crossing the middle at about y = 45.
    p.circle(Centre, 17).clip();
    p.wash(Blue);
    p.circle({41, 84}, 40).stroke(color::White, 4);
}

void paintEnglish(Painter& p) {
    p.wash(Blue);
    // White goes down first and the narrower red over it, leaving white borders. The upright cross
    // comes last to cover the diagonals.
    for (const auto& [color, width] : {std::pair(color::White, 15.0f), {Red, 5.0f}})
        p.line({0, 0}, {100, 100}).line({0, 100}, {100, 0}).stroke(color, width);
    for (const auto& [color, width] : {std::pair(color::White, 25.0f), {Red, 14.0f}})
        p.line({50, 0}, {50, 100}).line({0, 50}, {100, 50}).stroke(color, width);
}

void paintSpanish(Painter& p) {
    p.wash(Red);
    p.rect({0, 29}, {100, 42}).fill(Yellow);
    p.rect({27, 43}, {15, 18}, 5).fill(Red);
    p.polygon({{28, 41}, {27, 35}, {32, 38}, {34.5f, 34}, {37, 38}, {42, 35}, {41, 41}}).fill(rgb(0xC9861A));
}

TextureRef badge(Library& library, const char* name, void (*paint)(Painter&)) {
    return library.texture(name, [paint] {
        Painter p(IVec2(128), Vec2(100));
        p.circle(Centre, 45.5f).fillOutlined(color::White, theme::Ink, 3.5f);
        // Comes after the rim, which it would otherwise cut away.
        p.circle(Centre, 41).clip();
        paint(p);
        return p.finish();
    });
}

} // namespace

Flags::Flags(Library& library)
    : languages{badge(library, "ui/portuguese", paintPortuguese), badge(library, "ui/english", paintEnglish),
                badge(library, "ui/spanish", paintSpanish)} {}

} // namespace art
