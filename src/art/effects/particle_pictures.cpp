/*
 * Paints the particle pictures side by side into one strip and hands it to the library as the
 * texture "Particles". Each small painter draws around the origin, and paintStrip moves the origin
 * along by one cell between them. All but the coin are white, which leaves their colour to the
 * bursts.
 */
#include "art/common/painter.h"
#include "art/effects/effects.h"

#include <array>

namespace art {
namespace {

// A cell is 2 units wide, so a unit is 32 pixels and a radius of 0.9 leaves about 3 pixels clear
// at each side.
constexpr int CellPixels = 64;
constexpr Vec2 Middle{0};

constexpr Color white(float alpha) {
    return withAlpha(color::White, alpha);
}

// Each picture is painted within -1..1, and keeps clear of the edge so that its neighbours do not bleed in.

void paintGlow(Painter& p) {
    p.circle(Middle, 0.9f).fillRadial(Middle, 0.9f, {{0, white(1)}, {0.35f, white(0.45f)}, {1, white(0)}});
}

void paintSpark(Painter& p) {
    p.circle(Middle, 0.9f).fillRadial(Middle, 0.9f, {{0, white(1)}, {0.55f, white(1)}, {1, white(0)}});
}

void paintStar(Painter& p) {
    p.circle(Middle, 0.6f).fillRadial(Middle, 0.6f, {{0, white(0.7f)}, {1, white(0)}});
    p.star(Middle, 4, 0.9f, 0.2f).fill(color::White);
}

void paintPuff(Painter& p) {
    // The third component is the radius. The farthest reach is -0.38 - 0.5 = -0.88, still inside
    // the cell.
    for (const Vec3 lump :
         {Vec3(0, 0, 0.75f), Vec3(-0.35f, 0.2f, 0.5f), Vec3(0.38f, 0.15f, 0.48f), Vec3(0.05f, -0.38f, 0.5f)})
        p.circle(lump, lump.z)
            .fillRadial(lump, lump.z, {{0, white(0.7f)}, {0.55f, white(0.5f)}, {1, white(0)}});
}

void paintScrap(Painter& p) {
    p.polygon({{-0.75f, -0.5f}, {0.2f, -0.7f}, {0.78f, -0.3f}, {0.55f, 0.6f}, {-0.5f, 0.45f}})
        .fillLinear({-1, -1}, {1, 1}, {{0, color::White}, {1, shade(color::White, 0.82f)}});
}

void paintCoin(Painter& p) {
    p.circle(Middle, 0.8f).fill(rgb(0xD98E10));
    p.circle(Middle, 0.64f).fillLinear({-1, -1}, {1, 1}, {{0, rgb(0xFFF3A6)}, {1, rgb(0xFFB81F)}});
    p.polygon({{0, -0.45f}, {0.3f, -0.1f}, {0, 0.45f}, {-0.3f, -0.1f}}).fill(rgb(0xD98E10));
}

void paintDrop(Painter& p) {
    p.circle(Middle, 0.75f).fillRadial({-0.2f, -0.2f}, 1, {{0, white(1)}, {1, white(0.55f)}});
}

void paintRing(Painter& p) {
    // The stops are fractions of the radius: clear up to 0.55 * 0.9 = 0.495, and brightest near
    // 0.78.
    p.circle(Middle, 0.9f).fillRadial(Middle, 0.9f, {{0.55f, white(0)}, {0.87f, white(1)}, {1, white(0)}});
}

Bitmap paintStrip() {
    // The order must match ParticlePictures::Cell, since a burst picks its picture by that number.
    // Too few entries would leave null pointers at the end, which the loop below would call.
    constexpr std::array<void (*)(Painter&), ParticleRenderer::Cells> Cells{
        paintGlow, paintSpark, paintStar, paintPuff, paintScrap, paintCoin, paintDrop, paintRing};
    Painter painter({CellPixels * Cells.size(), CellPixels}, {2 * Cells.size(), 2});
    painter.translate({1, 1});
    for (const auto paint : Cells) {
        paint(painter);
        painter.translate({2, 0});
    }
    return painter.finish();
}

} // namespace

ParticlePictures::ParticlePictures(Library& library) : strip(library.texture("Particles", paintStrip)) {}

} // namespace art
