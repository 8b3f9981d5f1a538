/*
 * Paints the small pictures that widgets are made of and registers each as a texture. The painters
 * all draw on a canvas of 100 by 100 units, and `sprite` sets the pixels, so one painter can serve
 * several sizes, as `paintDisc` does. Layers go from the back to the front, and the greys become
 * darker shades of whatever colour the image gives.
 */
#include "art/ui/sprites.h"

#include "art/common/painter.h"

namespace art {
namespace {

constexpr Vec2 Units{100}, Centre{50};

constexpr Color grey(float level, float alpha = 1) {
    return {level, level, level, alpha};
}

void paintDisc(Painter& p) {
    p.circle(Centre, 49.5f).fill(color::White);
}

void paintFrame(Painter& p) {
    // The stroke runs from 36.5 to 49.5, so its outer edge matches that of `paintDisc`.
    p.circle(Centre, 43).stroke(color::White, 13);
}

void paintPanel(Painter& p) {
    p.circle(Centre, 49.5f).fill(color::White);
    // `Widgets::panel` brightens its colour by 1.25 to make up for this 0.8, so the middle shows
    // the colour asked for and the rim a lighter one.
    p.circle(Centre, 45).fill(grey(0.8f));
}

void paintKey(Painter& p) {
    p.circle(Centre, 49.5f).fill(grey(0.3f));
    p.circle(Centre, 44).fill(grey(0.68f));
    // The face ends at 83 while the disc behind it goes on to 94, which leaves the lip below.
    p.rect({6, 6}, {88, 77}, 36)
        .fillLinear({0, 6}, {0, 50}, {{0, grey(1)}, {0.25f, grey(1)}, {1, grey(0.97f)}});
}

void paintRibbon(Painter& p) {
    constexpr Vec2 Outline[]{{5, 5}, {95, 5}, {76, 48}, {95, 95}, {5, 95}, {24, 48}};
    p.polygon(Outline).fillOutlined(color::White, grey(0.3f), 4);
    // Keeps the shaded strip below inside the forked ends. The outline is painted first, as the
    // clip would cut off its outer half.
    p.polygon(Outline).clip();
    p.rect({0, 86}, {100, 14}).fill(grey(0.76f));
}

void paintRoundKey(Painter& p) {
    p.circle(Centre, 49.5f).fill(grey(0.3f));
    p.circle(Centre, 46.8f).fill(grey(0.68f));
    // Its top is at 3.2, level with the disc behind it, but its bottom is at 91.6 against 96.8, so
    // the lip shows only toward the bottom.
    p.ellipse({50, 47.4f}, {46, 44.2f}).fillLinear({0, 4}, {0, 92}, {{0, grey(1)}, {1, grey(0.88f)}});
}

void paintRing(Painter& p) {
    p.circle(Centre, 46).stroke(color::White, 7);
}

void paintGlow(Painter& p) {
    p.circle(Centre, 50).fillRadial(Centre, 50, {{0, grey(1)}, {0.4f, grey(1, 0.55f)}, {1, grey(1, 0)}});
}

void paintStickBase(Painter& p) {
    p.circle(Centre, 48).fillRadial(Centre, 48, {{0, rgb(0x1F3F8F, 0.55f)}, {1, rgb(0x14235A, 0.9f)}});
    p.circle(Centre, 46).stroke(color::White, 2.2f);
    p.translate(Centre);
    for (int side = 0; side < 4; ++side) {
        p.moveTo({-5, -36}).lineTo({0, -41}).lineTo({5, -36}).stroke(color::White, 2.6f);
        // The turns add up, so the same arrow is drawn at the top, then at the other three sides.
        p.rotate(90);
    }
}

void paintStickKnob(Painter& p) {
    p.circle(Centre, 49).fill(rgb(0x14235A));
    p.circle(Centre, 45).fillLinear({0, 5}, {0, 95}, {{0, grey(1)}, {1, grey(0.78f)}});
    // Shaded the opposite way to the disc around it, so that the middle looks hollow.
    p.circle(Centre, 31).fillLinear({0, 19}, {0, 81}, {{0, grey(0.82f)}, {1, grey(1)}});
}

/// A map pin with a kite in it, its nose toward the point.
void paintKitePin(Painter& p) {
    constexpr Color Ink = rgb(0x14235A);
    // The arc goes over the top and leaves 100 degrees open around the bottom, where straight
    // sides run to the point. They meet the circle almost at a tangent, so no corner shows.
    p.moveTo({50, 95}).arc({50, 40}, 35, 140, 400).close().fillOutlined(color::White, Ink, 4);
    constexpr Vec2 Nose{50, 72}, Left{29, 50}, Foot{50, 14}, Right{71, 50}, Middle{50, 50};
    p.polygon({Nose, Left, Foot, Right}).stroke(Ink, 4.5f);
    p.polygon({Nose, Left, Middle}).polygon({Foot, Right, Middle}).fill(Ink);
}

void paintFade(Painter& p) {
    p.rect({}, Units).fillLinear({0, 0}, {0, 100}, {{0, grey(1)}, {0.5f, grey(1, 0.35f)}, {1, grey(1, 0)}});
}

TextureRef sprite(Library& library, const std::string& name, int side, void (*paint)(Painter&)) {
    // Copies `side` and `paint`, so the painter does not depend on this call's variables.
    return library.texture("ui/" + name, [=] {
        Painter painter(IVec2(side), Units);
        paint(painter);
        return painter.finish();
    });
}

} // namespace

Sprites::Sprites(Library& library)
    : rounded(sprite(library, "rounded", 128, paintDisc)), frame(sprite(library, "frame", 128, paintFrame)),
      panel(sprite(library, "panel", 128, paintPanel)), key(sprite(library, "key", 128, paintKey)),
      ribbon(sprite(library, "ribbon", 128, paintRibbon)), disc(sprite(library, "disc", 256, paintDisc)),
      ring(sprite(library, "ring", 256, paintRing)),
      roundKey(sprite(library, "round key", 256, paintRoundKey)),
      glow(sprite(library, "glow", 64, paintGlow)),
      stickBase(sprite(library, "stick base", 256, paintStickBase)),
      stickKnob(sprite(library, "stick knob", 128, paintStickKnob)),
      kitePin(sprite(library, "kite pin", 96, paintKitePin)), fade(sprite(library, "fade", 64, paintFade)) {}

} // namespace art
