/*
 * Paints the materials of walls, roofs, shelves and plants into the sheet's cells, with one
 * function for each row of the table Surfaces. paintSurfaces washes the painter white and then
 * runs the rows with a single seeded Random, so their order decides which numbers a surface gets.
 * Most pictures begin with a wash that later shows through as joints or gaps, then add pieces, and
 * end with stains. blotches, speckles, weather and bricks are the layers that several surfaces
 * share.
 */
#include "art/district/atlas.h"
#include "engine/math/random.h"

namespace art {
namespace {

// The length of a large surface's side. Counts below, such as 16 ribs of 16, rely on it being 256,
// while the small surfaces write out 128.
constexpr float Side = 2 * Cell::Unit;

Color grey(float level, float alpha = 1) {
    return {level, level, level, alpha};
}

Vec2 anywhere(Random& random, float side = Side) {
    return {random.real(0, side), random.real(0, side)};
}

void blotches(Painter& p, Random& random, int count, Color colour) {
    for (int i = 0; i < count; ++i) {
        const Vec2 at = anywhere(random);
        const float radius = random.real(14, 46);
        // The gradient ends at the circle's rim in the same colour with no alpha, so a blotch has
        // no visible edge. Where blotches overlap, the stain grows stronger.
        p.circle(at, radius).fillRadial(at, radius, {{0, colour}, {1, withAlpha(colour, 0)}});
    }
}

void speckles(Painter& p, Random& random, Color colour) {
    // The speckles go into one path with a single fill, so two that overlap do not turn darker.
    for (int i = 0; i < 500; ++i) p.rect(glm::floor(anywhere(random)), {2, 1});
    p.fill(colour);
}

/// The shade under the eaves and the splashes of rain at the foot.
void weather(Painter& p) {
    const Color grime = rgb(0x3A2A22, 0.26f);
    const Color clean = withAlpha(grime, 0);
    // With a side of 256 the shade at the top fades out by 41, and the grime at the foot begins at
    // about 205.
    p.rect({}, Vec2(Side)).fillLinear({}, {0, Side}, {{0, grime}, {0.16f, clean}, {0.8f, clean}, {1, grime}});
}

void plaster(Painter& p, Random& random) {
    p.wash(grey(0.98f));
    blotches(p, random, 26, rgb(0x8A7560, 0.07f));
    speckles(p, random, grey(0.4f, 0.07f));
    weather(p);
}

// Odd rows start half a brick, 12, further left, so a caller needs enough columns to cover the
// right side too: 12 columns reach 288, or 276 in an odd row, for a wall of 256. Taking 2 off the
// size leaves joints in the colour of the wash beneath.
void bricks(Painter& p, Random& random, Vec2 corner, IVec2 count, Color clay) {
    constexpr Vec2 Size{24, 16};
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x)
            p.rect(corner + Vec2(float(x) - float(y % 2) / 2, y) * Size, Size - 2.0f, 1)
                .fill(shade(clay, random.real(0.86f, 1.1f)));
}

void wornPlaster(Painter& p, Random& random) {
    plaster(p, random);
    for (int i = 0; i < 22; ++i) {
        const float length = random.real(30, 120);
        // The gradient is as long as its own streak, so each one has faded out where its rectangle
        // ends.
        p.rect({random.real(0, Side), 0}, {random.real(3, 10), length})
            .fillLinear({}, {0, length}, {{0, grey(0.25f, 0.16f)}, {1, grey(0.25f, 0)}});
    }
    p.save();
    // The clip turns a plain block of bricks into a ragged hole in the plaster. The block spans
    // 166 to 250 in its narrowest rows' overlap and 186 to 250 in height, which covers the whole
    // outline.
    p.polygon(
         {{168, 214}, {186, 198}, {204, 203}, {222, 192}, {240, 212}, {234, 238}, {196, 243}, {174, 234}})
        .clip();
    p.wash(grey(0.66f));
    bricks(p, random, {166, 186}, {4, 4}, rgb(0xD39A78));
    p.restore();
}

/// Hollow bricks between the posts and the beam of a concrete frame.
void brickWall(Painter& p, Random& random) {
    p.wash(rgb(0xB9A58F));
    bricks(p, random, {}, {12, 16}, rgb(0xE0793F));
    // Posts and beam come after the bricks and hide their cut ends.
    p.rect({}, {9, Side}).rect({Side - 9, 0}, {9, Side}).rect({}, {Side, 18}).fill(rgb(0xB8B0A4));
    blotches(p, random, 12, rgb(0x553322, 0.1f));
    weather(p);
}

void concrete(Painter& p, Random& random) {
    p.wash(grey(0.9f));
    blotches(p, random, 40, rgb(0x504840, 0.1f));
    speckles(p, random, grey(0.3f, 0.14f));
}

void corrugated(Painter& p, Random& random) {
    for (int rib = 0; rib < 16; ++rib) {
        const float x = float(rib) * 16;
        // A rib is equally dark at both edges, so neighbours meet without a step.
        p.rect({x, 0}, {16, Side})
            .fillLinear({x, 0}, {x + 16, 0}, {{0, grey(0.7f)}, {0.5f, grey(0.97f)}, {1, grey(0.7f)}});
    }
    p.rect({0, 126}, {Side, 3}).fill(grey(0.3f, 0.4f));
    blotches(p, random, 14, rgb(0x7A4A28, 0.18f));
}

void glazedTiles(Painter& p, Random& random) {
    p.wash(grey(0.74f));
    for (int tile = 0; tile < 14 * 10; ++tile) {
        // The tiles are counted row by row: tile 17 lies in row 1, column 3.
        const int row = tile / 14;
        const Vec2 size = Side / Vec2(14, 10);
        const Vec2 at = Vec2(tile % 14, row) * size;
        p.rect(at, size - 1.0f).fill(grey(random.real(0.92f, 1)));
        p.star(at + size / 2.0f, 4, 8, 3.5f).fill(rgb(0x5F86B8, 0.6f));
    }
    weather(p);
}

void roofTiles(Painter& p, Random& random) {
    p.wash(rgb(0x6E2F1C));
    // The rows go from the bottom up, so that each overlaps the one below it: tiles are 30 long
    // but only 26 apart. The other way round, the lower tiles would cover the feet of the upper
    // ones. Row 9 ends at 258, past the foot of the picture.
    for (int row = 9; row >= 0; --row) {
        for (int column = 0; column < 16; ++column) {
            const Vec2 at{float(column) * 16, float(row) * 26 - 6};
            const Color clay = shade(rgb(0xE2703C), random.real(0.82f, 1.1f));
            p.rect(at + Vec2(0, 3), {16, 30}, 6).fill(rgb(0x401808, 0.4f));
            p.rect(at, {15.5f, 30}, 6)
                .fillLinear(at, at + Vec2(16, 0),
                            {{0, shade(clay, 0.7f)}, {0.5f, clay}, {1, shade(clay, 0.75f)}});
        }
    }
    blotches(p, random, 12, rgb(0x302418, 0.14f));
}

/// The kite shop's stock of reels and paper.
void shelves(Painter& p, Random& random) {
    p.wash(rgb(0x7A4E30));
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = float(shelf) * 64;
        for (int item = 0; item < 8; ++item) {
            const Vec2 at{6 + float(item) * 31, y + random.real(14, 26)};
            // The height is whatever remains down to y + 56, so each reel stands on its plank
            // wherever its top falls: a top at y + 20 gives 36.
            p.rect(at + Vec2(3, 0), {19, y + 56 - at.y}).fill(random.pick(FestiveColours));
            p.rect(at, {25, 4}, 2).rect({at.x, y + 52}, {25, 4}, 2).fill(rgb(0xF6E6C8));
        }
        p.rect({0, y + 56}, {Side, 8}).fill(rgb(0xD6A468));
        p.rect({0, y}, {Side, 9}).fill(grey(0, 0.25f));
    }
}

void wood(Painter& p, Random& random) {
    p.wash(grey(0.55f));
    for (int plank = 0; plank < 4; ++plank)
        p.rect({0, float(plank) * 32 + 1}, {128, 30}).fill(grey(random.real(0.88f, 1)));
    // Moving the grain 20 to the left lets some lines begin outside the left edge, so that side is
    // not left bare.
    for (int i = 0; i < 50; ++i) p.rect(anywhere(random, 128) - Vec2(20, 0), {random.real(20, 60), 1});
    p.fill(grey(0.3f, 0.16f));
}

void bark(Painter& p, Random& random) {
    p.wash(grey(0.92f));
    for (int i = 0; i < 130; ++i)
        p.rect(anywhere(random, 128) - Vec2(15, 0), {random.real(14, 44), 1.5f}).fill(grey(0.3f, 0.22f));
}

void stone(Painter& p, Random& random) {
    p.wash(grey(0.62f));
    bricks(p, random, {}, {7, 8}, grey(0.9f));
}

void stripes(Painter& p, Random& /*random*/) {
    p.wash(color::White);
    for (int stripe = 0; stripe < 4; ++stripe) p.rect({float(stripe) * 32, 0}, {16, 128});
    p.fill(grey(0.72f));
}

void fruit(Painter& p, Random& random) {
    p.wash(grey(0.3f));
    // Nine columns 16 apart run from 0 to 128, so fruit lies across both edges. A radius of 9
    // makes neighbours overlap, though the shift of up to 4 can open gaps where the dark wash
    // shows.
    for (int i = 0; i < 81; ++i) {
        const int row = i / 9;
        const Vec2 at = Vec2(i % 9, row) * 16.0f + anywhere(random, 4);
        p.circle(at, 9).fillRadial(at - 3.0f, 12, {{0, color::White}, {1, grey(0.66f)}});
    }
}

void hedge(Painter& p, Random& random) {
    p.wash(grey(0.62f));
    for (int i = 0; i < 420; ++i)
        p.ellipse(anywhere(random, 128), {5, 3.5f}).fill(grey(random.real(0.6f, 1)));
}

struct Surface {
    Cell cell;
    void (*paint)(Painter&, Random&);
};

constexpr Surface Surfaces[]{
    {cell::Plaster, plaster},
    {cell::WornPlaster, wornPlaster},
    {cell::Concrete, concrete},
    {cell::Corrugated, corrugated},
    {cell::GlazedTiles, glazedTiles},
    {cell::Brick, brickWall},
    {cell::RoofTiles, roofTiles},
    {cell::Shelves, shelves},
    {cell::Wood, wood},
    {cell::Bark, bark},
    {cell::Stone, stone},
    {cell::Stripes, stripes},
    {cell::Fruit, fruit},
    {cell::Hedge, hedge},
};

} // namespace

void paintSurfaces(Painter& painter) {
    Random random(7);
    // The wash has to come before the loop, and it also covers whatever was painted on this
    // painter before the call.
    painter.wash(color::White);
    for (const Surface& surface : Surfaces)
        inCell(painter, surface.cell, [&] { surface.paint(painter, random); });
}

} // namespace art
