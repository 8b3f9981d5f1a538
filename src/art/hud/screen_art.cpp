/*
 * Paints the pictures that lie over the screen, in code and without image files. The curtain is
 * built from back to front: sky, two rows of houses, kites, then bunting. The other pictures are
 * pure white and vary in opacity alone, so that a tint colours them evenly. The constructor gives
 * the library a name and a painting function for each.
 */
#include "art/hud/screen_art.h"

#include "art/common/painter.h"
#include "engine/math/random.h"

namespace art {
namespace {

constexpr Vec2 CurtainSize{1280, 720};
constexpr Color Festive[]{rgb(0xFFC928), rgb(0xFF5A5F), rgb(0x2FD3A0),
                          rgb(0x4DB8FF), rgb(0xFFF4DC), rgb(0xFF8A3D)};

// Works in the kite's own units, with the nose at -0.8, the foot at 1 and the tail down to 3.4;
// `size` scales all of it, line widths included. The two colours swap between upper and lower
// halves and between sides, so that touching quarters differ.
void paintKite(Painter& painter, Vec2 place, float size, float tilt, Color first, Color second) {
    painter.save();
    painter.translate(place);
    painter.rotate(tilt);
    painter.scale(Vec2(size));
    painter.moveTo({0, 1})
        .curveTo({0.7f, 1.8f}, {-0.8f, 2.3f}, {0.3f, 3.4f})
        .stroke(withAlpha(first, 0.8f), 0.05f);
    const Vec2 nose{0, -0.8f}, foot{0, 1}, middle{0, -0.15f};
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 wing{0.68f * side, -0.15f};
        painter.polygon({nose, wing, middle}).fill(side < 0 ? first : second);
        painter.polygon({foot, wing, middle}).fill(side < 0 ? second : first);
    }
    painter.restore();
}

void paintBunting(Painter& painter, float leftHeight, float rightHeight, int firstColor) {
    constexpr int Flags = 22;
    // A parabola stands in for the sagging string: the added term is 0 at both ends and 260 * 0.25
    // = 65 units in the middle. Flags and string both use it, which keeps them together.
    const auto at = [&](float t) {
        return Vec2(t * CurtainSize.x, glm::mix(leftHeight, rightHeight, t) + 260 * t * (1 - t));
    };
    for (int flag = 0; flag < Flags; ++flag) {
        const Vec2 from = at((float(flag) + 0.1f) / Flags), to = at((float(flag) + 0.9f) / Flags);
        const Vec2 drop{0, 56};
        painter.polygon({from, to, to + drop, (from + to) / 2.0f + drop * 0.68f, from + drop})
            .fill(Festive[(flag + firstColor) % std::size(Festive)]);
    }
    for (int i = 0; i <= Flags; ++i) painter.lineTo(at(float(i) / Flags));
    painter.stroke(rgb(0xFFF4DC), 2);
}

void paintRoofs(Painter& painter, float baseHeight, Color color, Random& random) {
    for (float x = -10; x < CurtainSize.x;) {
        const Vec2 size(random.real(54, 110), baseHeight + random.real(0, 60));
        const Vec2 corner(x, CurtainSize.y - size.y);
        // One unit larger than its share, so that no sky shows through the seam to the next house.
        painter.rect(corner, size + 1.0f).fill(color);
        if (random.chance(0.5f))
            painter.polygon(
                {corner + Vec2(-6, 1), corner + Vec2(size.x / 2, -22), corner + Vec2(size.x + 6, 1)});
        else
            painter.rect(corner + Vec2(10, -14), {22, 18}, 3);
        painter.fill(color);
        // The limit leaves room for a window 11 wide plus a margin. A house 54 wide has one place,
        // at 12; one 110 wide has four, the last at 90.
        for (float window = 12; window < size.x - 18; window += 26)
            if (random.chance(0.45f))
                painter.rect(corner + Vec2(window, 16), {11, 15}, 2).fill(rgb(0xFFD772));
        x += size.x;
    }
}

Bitmap paintCurtain() {
    Painter painter({1024, 576}, CurtainSize);
    painter.rect({}, CurtainSize)
        .fillLinear({}, {0, CurtainSize.y},
                    {{0, rgb(0x1B2A6B)}, {0.55f, rgb(0x7A3E9D)}, {0.9f, rgb(0xFF9457)}});
    // The fixed seed repeats the same skyline from run to run. Both rows draw on this one
    // generator, so an extra draw in the first also changes the second.
    Random random(7);
    paintRoofs(painter, 95, rgb(0x532A72), random);
    paintRoofs(painter, 40, rgb(0x241A4D), random);
    paintKite(painter, {250, 320}, 44, -18, Festive[2], Festive[4]);
    paintKite(painter, {440, 410}, 24, 10, Festive[3], Festive[0]);
    paintKite(painter, {650, 290}, 84, 12, Festive[0], Festive[1]);
    paintKite(painter, {890, 400}, 28, -8, Festive[1], Festive[4]);
    paintKite(painter, {1060, 300}, 48, 22, Festive[3], Festive[5]);
    paintBunting(painter, -30, 40, 0);
    paintBunting(painter, 50, -50, 3);
    return painter.finish();
}

// `clearTo` is a fraction of `radius`, and the inner opacity holds up to there. The vignette is
// clear to 0.5 * 0.72 = 0.36 from the centre; its radius just exceeds the 0.707 to a corner, so
// the fade runs on to the corners.
Bitmap paintRadial(float clearTo, float innerAlpha, float outerAlpha, float radius) {
    Painter painter({96, 96}, {1, 1});
    const auto white = [](float alpha) { return withAlpha(color::White, alpha); };
    painter.rect({}, {1, 1})
        .fillRadial({0.5f, 0.5f}, radius, {{clearTo, white(innerAlpha)}, {1, white(outerAlpha)}});
    return painter.finish();
}

Bitmap paintRays() {
    constexpr int Beams = 10;
    Painter painter({128, 128}, {1, 1});
    for (int beam = 0; beam < Beams; ++beam) {
        const float from = 360.0f * float(beam) / Beams;
        // A beam fills 18 of every 36 degrees. All of them join one path, filled once below with a
        // fade that reaches zero at the rim, so the square edge stays hidden while the picture
        // spins.
        painter.moveTo({0.5f, 0.5f}).arc({0.5f, 0.5f}, 0.5f, from, from + 180.0f / Beams).close();
    }
    painter.fillRadial({0.5f, 0.5f}, 0.5f, {{0.3f, color::White}, {1, withAlpha(color::White, 0)}});
    return painter.finish();
}

} // namespace

ScreenArt::ScreenArt(Library& library)
    : curtain(library.texture("Curtain", paintCurtain)),
      vignette(library.texture("Vignette", [] { return paintRadial(0.5f, 0, 1, 0.72f); })),
      rays(library.texture("RewardRays", paintRays)),
      spot(library.texture("Spot", [] { return paintRadial(0.25f, 1, 0, 0.5f); })) {}

} // namespace art
