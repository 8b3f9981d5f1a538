/*
 * Paints the sheet of cutout pictures: foliage, washing, flags, kites and the like. The table
 * Pictures pairs a cell with the function that fills it, and paintCutouts walks the table with one
 * Painter and one Random, then adds the kites through paintKite. The functions collect shapes into
 * a path and then fill or stroke it, in coordinates that start at the corner of their own cell.
 */
#include "art/district/atlas.h"
#include "engine/math/random.h"

namespace art {
namespace {

void leaves(Painter& p, Random& random) {
    constexpr int Count = 330;
    for (int i = 0; i < Count; ++i) {
        const float turn = random.real(0, 360);
        p.save();
        p.translate(Vec2(128));
        p.rotate(turn);
        // The square root spreads the leaves evenly over the disc, where a plain random distance
        // would crowd them at the middle. The sine of five times the turn gives the rim five
        // lobes, reaching between 85 and 103.
        p.translate({std::sqrt(random.real(0, 1)) * (94 + 9 * std::sin(glm::radians(turn * 5))), 0});
        p.rotate(random.real(-50, 50));
        p.moveTo({-14, 0}).curveTo({-6, -11}, {6, -10}, {16, 0}).curveTo({6, 10}, {-6, 11}, {-14, 0});
        p.fill(shade(color::White, 0.66f + 0.24f * float(i) / Count + random.real(0, 0.1f)));
        p.restore();
    }
}

void frond(Painter& p, Random& random) {
    for (int i = 0; i < 30; ++i) {
        const float x = 24 + float(i) * 15;
        // The sine curve gives about 21 at both ends and nearly 57 in the middle. Starting at 2 of
        // 33 and stopping at 31 keeps it above zero, so the end leaflets do not shrink to nothing.
        const float reach = 57 * std::pow(std::sin(Pi * (float(i) + 2) / 33), 0.6f);
        for (const float side : {-1.0f, 1.0f})
            p.polygon({{x - 3, 64},
                       {x + 12, 64 + side * reach * 0.6f},
                       {x + 38, 64 + side * reach},
                       {x + 26, 64 + side * reach * 0.5f},
                       {x + 16, 64}})
                .fill(shade(color::White, random.real(0.76f, 1)));
    }
    p.line({4, 64}, {490, 64}).stroke(rgb(0xFFFFD0), 5);
}

void railing(Painter& p, Random& /*random*/) {
    // The bars wait in the path until the fill that follows the rails. The last one ends at 256.1,
    // level with the right edge.
    for (int bar = 0; bar <= 14; ++bar) p.rect({float(bar) * 17.9f, 0}, {5.5f, 128});
    p.rect({}, {256, 12}).rect({0, 34}, {256, 5}).rect({0, 116}, {256, 12}).fill(color::White);
}

void blades(Painter& p, Random& random, Color colour) {
    for (int i = 0; i < 26; ++i) {
        const float x = random.real(28, 100);
        // Tips lean outwards by half as much again: a blade rooted at 28 ends at 10, one rooted at
        // 100 ends at 118.
        const Vec2 tip{64 + (x - 64) * 1.5f, random.real(14, 70)};
        p.polygon({{x - 5, 122}, tip, {x + 5, 122}}).fill(shade(colour, random.real(0.75f, 1)));
    }
}

void grass(Painter& p, Random& random) {
    blades(p, random, color::White);
}

void flowers(Painter& p, Random& random) {
    blades(p, random, rgb(0x58A83C));
    for (int i = 0; i < 13; ++i) {
        const Vec2 at{random.real(20, 108), random.real(22, 82)};
        p.star(at, 6, 12, 8)
            .fill(random.pick(std::array{rgb(0xFF5F8E), rgb(0xFFD83A), rgb(0xFFFFFF), rgb(0xF0453A)}));
        p.circle(at, 3.5f).fill(rgb(0xFFA51F));
    }
}

void net(Painter& p, Random& /*random*/) {
    for (int i = 0; i < 8; ++i)
        p.rect({float(i) * 16 + 6, 8}, {3.5f, 112}).rect({6, float(i) * 16 + 6}, {116, 3.5f});
    p.fill(color::White);
}

void shirt(Painter& p, Random& /*random*/) {
    p.polygon({{40, 8},
               {64, 20},
               {88, 8},
               {121, 32},
               {108, 54},
               {95, 46},
               {95, 120},
               {33, 120},
               {33, 46},
               {20, 54},
               {7, 32}})
        .fill(color::White);
    p.rect({33, 58}, {62, 14}).fill(rgb(0xB8B8B8));
}

void shorts(Painter& p, Random& /*random*/) {
    p.polygon({{32, 8}, {96, 8}, {108, 90}, {72, 94}, {64, 46}, {56, 94}, {20, 90}}).fill(color::White);
    p.rect({32, 8}, {64, 9}).fill(rgb(0xB8B8B8));
}

void towel(Painter& p, Random& /*random*/) {
    p.rect({18, 8}, {92, 112}).fill(color::White);
    p.rect({18, 92}, {92, 7}).rect({18, 104}, {92, 4}).fill(rgb(0xB0B0B0));
}

void bunting(Painter& p, Random& /*random*/) {
    for (int flag = 0; flag < 10; ++flag) {
        const float x = 7 + float(flag) * 51;
        p.polygon({{x, 8}, {x + 39, 8}, {x + 39, 59}, {x + 19.5f, 42}, {x, 59}})
            .fill(FestiveColours[flag % 7]);
    }
    p.rect({0, 6}, {512, 3}).fill(color::White);
}

struct Picture {
    Cell cell;
    void (*paint)(Painter&, Random&);
};

// The painters draw from one Random in this order, so moving, adding or removing a row can change
// the look of the random pictures after it.
constexpr Picture Pictures[]{
    {cutout::Leaves, leaves},         {cutout::Frond, frond},
    {cutout::Railing, railing},       {cutout::Grass, grass},
    {cutout::Flowers, flowers},       {cutout::Net, net},
    {cutout::Garment, shirt},         {cutout::Garment.next(1), shorts},
    {cutout::Garment.next(2), towel}, {cutout::Bunting, bunting},
};

} // namespace

Bitmap paintCutouts() {
    Painter p(IVec2(cutout::Sheet * Cell::Unit));
    Random random(3);
    for (const Picture& picture : Pictures) inCell(p, picture.cell, [&] { picture.paint(p, random); });
    for (int i = 0; i < cutout::KiteCount; ++i)
        inCell(p, cutout::Kite.next(i), [&] {
            // Two neighbouring indices modulo 7 never match, so a kite gets two different entries:
            // kite 3 takes 6 and 0, kite 4 takes 1 and 2.
            paintKite(p, Vec2(64), 110, FestiveColours[i * 2 % 7], FestiveColours[(i * 2 + 1) % 7]);
        });
    return p.finish();
}

} // namespace art
