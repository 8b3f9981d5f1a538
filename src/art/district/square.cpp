/*
 * Builds the kite shop, bakery, fountain, bandstand, lawns and church out of simple shapes and
 * sets them on the map with their furniture. A landmark's function works in metres round its own
 * origin; the three functions at the end place it through site.at, which runs a callback in a
 * frame of its own, and such frames nest. What is seen and what stops a walker are separate
 * meshes, so a change to a shell usually needs the same change to its solid. Random picks share
 * site.random, so one added early changes the later ones.
 */
#include "art/district/furniture.h"
#include "art/district/houses.h"
#include "art/district/landmarks.h"
#include "art/district/plants.h"
#include "art/district/shapes.h"

namespace art {
namespace {

using plan::PavementLevel;

constexpr Color Whitewash = rgb(0xFFF8EA);
constexpr Color Ochre = rgb(0xF2C14E);
constexpr float ShopHeight = 3.7f;

// `tilt` is in degrees, about the z axis through the kite's foot. The cutout is drawn at random on
// each call.
void kite(Site& site, Vec3 foot, float size, float tilt) {
    site.at({foot, euler(0, 0, tilt)}, [&] {
        panel(site.leaves(cutout::Kite.next(site.random.below(cutout::KiteCount))), {}, Vec2(size));
    });
}

/// Metres that the trim round the kite shop's doorway stands out from its walls.
constexpr float TrimDepth = 0.12f;

/// Three walls, and a front with a doorway between two show windows.
void kiteShopWalls(Site& site, const Plot& shop) {
    constexpr float Thickness = 0.25f;
    constexpr float HalfDoor = 1.2f;
    const auto wall = [&](const Plot& plot, float bottom) {
        block(site.shell(cell::Plaster, rgb(0xFFD24A)), plot, bottom, ShopHeight);
        block(site.solid(Solid::Wall), plot, bottom, ShopHeight);
        // The doorway's trim stands a little proud of the walls.
        site.keepViewOut(plot.grown(TrimDepth), bottom, ShopHeight);
    };
    wall({shop.min, {-HalfDoor, Thickness}}, 0);
    wall({{HalfDoor, 0}, {shop.max.x, Thickness}}, 0);
    wall({{-HalfDoor, 0}, {HalfDoor, Thickness}}, 2.6f);
    // The side walls start behind the front and the back wall fits between them, so the pieces
    // meet at the corners without overlapping.
    wall({{shop.min.x, Thickness}, {shop.min.x + Thickness, shop.max.y}}, 0);
    wall({{shop.max.x - Thickness, Thickness}, shop.max}, 0);
    wall({{shop.min.x + Thickness, shop.max.y - Thickness}, shop.max - Vec2(Thickness, 0)}, 0);
    // Centred 0.1 above the walls and 0.2 thick, the slab rests on them from 3.7 to 3.9 m. Adding
    // 0.4 to its size gives eaves of 0.2 m on every side.
    for (MeshBuilder* roof : {&site.shell(cell::Plain, Whitewash), &site.solid(Solid::Wall)})
        roof->box(lift(shop.centre(), ShopHeight + 0.1f), lift(shop.size() + 0.4f, 0.2f));
    onEachWall(site, shop, 0, [&](int side, float width) {
        // Side 0 is the front, with its door and windows. Sides 1, 2 and 3 get murals 0, 2 and 3.
        if (side > 0)
            panel(site.shell(cell::Mural.next(side == 1 ? 0 : side)), {0, 0.2f, -0.05f}, {width - 1, 3.3f});
    });
}

/// Metres that the shelves along the back of the kite shop stand out from its wall.
constexpr float ShelfDepth = 0.32f;

void kiteShopInside(Site& site, const Plot& shop) {
    inBays(shop.size().x, 2.5f, [&](float x, float width) {
        inBays(shop.size().y, 2, [&](float z, float depth) {
            mat(site.trim(cell::Wood, rgb(0xE0B078)), around({x, shop.centre().y + z}, {width, depth}),
                0.02f);
        });
        // Scaling both the place and the width by 0.9 keeps neighbouring shelves edge to edge
        // while the row ends short of the side walls.
        panel(site.trim(cell::Shelves), {x * 0.9f, 0.5f, shop.max.y - 0.3f}, {width * 0.9f, 2.4f});
    });
    // The shelves stand out from the back wall, and nobody walks into them.
    block(site.solid(Solid::Wood), {{shop.min.x, shop.max.y - ShelfDepth}, shop.max}, 0, 2.9f);
    // Kites hang on the two side walls alone. The plot is drawn in by 0.35 and the walls are 0.25
    // thick, which leaves the kites 0.1 m clear of the plaster.
    onEachWall(site, shop.grown(-0.35f), 0, [&](int side, float width) {
        if (side % 2 == 0) return;
        inBays(width - 1, 1.1f, [&](float x, float) {
            for (const float y : {0.9f, 2.1f}) kite(site, {x, y, 0}, 1.05f, site.random.real(-8, 8));
        });
    });
    for (const float z : {2.5f, 7.4f}) addBunting(site, {shop.min.x, 3.6f, z}, {shop.max.x, 3.6f, z});
    const Plot counter = around({0, 5.6f}, {5, 0.7f});
    sides(site.trim(cell::Stripes, rgb(0x3C9AF0)), counter, 0, 0.92f);
    block(site.trim(cell::Wood, rgb(0xC98A4E)), counter.grown(0.08f), 0.92f, 1);
    block(site.trim(cell::Plain, rgb(0xD8483C)), around({1.7f, 5.6f}, {0.5f, 0.4f}), 1, 1.28f);
    block(site.solid(Solid::Wood), counter, 0, 1);
}

void kiteShop(Site& site) {
    constexpr Vec2 Size = plan::Shop.size();
    // Puts the origin at the middle of the shop's front edge, with z growing inwards; addSquare
    // sets that same point on the map. Whatever has a negative z therefore stands outside, before
    // the front.
    constexpr Plot Shop{{-Size.x / 2, 0}, {Size.x / 2, Size.y}};
    kiteShopWalls(site, Shop);
    kiteShopInside(site, Shop);
    // Either window runs from 1.55 to 4.65 m off the middle, clear of the doorway's 1.2. The blue
    // panel stands 0.03 m before its white frame, which shows 0.1 m all round.
    for (const float x : {-3.1f, 3.1f}) {
        panel(site.shell(cell::Plain, Whitewash), {x, 0.6f, -0.03f}, {3.1f, 1.9f});
        panel(site.shell(cell::Wood, rgb(0x2A5C9A)), {x, 0.7f, -0.06f}, {2.9f, 1.7f});
        // The kites are wider than the 0.8 m between them, so each has its own depth, -0.10, -0.12
        // or -0.14; at one depth they would flicker where they overlap.
        for (const float side : {-1.0f, 0.0f, 1.0f})
            kite(site, {x + side * 0.8f, 0.95f, -0.12f - 0.02f * side}, 1.2f, side * -12);
    }
    addAwning(site, {0, 3.15f, 0}, {Size.x, 1.4f}, rgb(0x3C9AF0));
    addBoard(site, cell::sign(cell::Sign::KiteShop), {0, 3.2f, -0.3f}, 9.6f);
    kite(site, {0, 4.1f, 0}, 3, 0);
    for (const float side : {-1.0f, 1.0f}) kite(site, {side * 1.6f, 4.1f, 0.1f}, 2, side * -28);
    groundShade(site, Shop);
}

void bakery(Site& site) {
    constexpr Plot Walls{{-7, 0}, {7, 7}};
    addWalls(site, Walls, 0, 3.6f, {cell::GlazedTiles, Whitewash});
    addTiledRoof(site, Walls, 3.6f, 1.8f);
    block(site.solid(Solid::Wall), Walls, 0, 3.6f);
    onEachWall(site, Walls, 0, [&](int side, float width) {
        if (side > 0) return inBays(width, 3.4f, [&](float x, float) { addWindow(site, x, 0); });
        // The 14 m front makes two bays of 7, and the count carries over from one to the next, so
        // they get trader signs 0 and 2.
        int trader = 0;
        inBays(width, 7, [&](float x, float bay) {
            site.at({x, 0, 0}, 0,
                    [&] { addShopFront(site, bay, cell::sign(cell::Sign::Trader, 2 * trader++)); });
        });
    });
    groundShade(site, Walls);
}

void fountain(Site& site) {
    constexpr Color Stone = rgb(0xF0E2C8);
    site.shell(cell::Stone, Stone)
        .lathe({{3.6f, 0.3f}, {3.6f, 0.6f}, {3.65f, 0.62f}, {4, 0.62f}, {4.05f, 0.58f}, {4.1f, 0}}, 16);
    site.shell(cell::Concrete, Stone)
        .lathe({{0, 3},
                {0.16f, 2.7f},
                {0.1f, 2.3f},
                {0.8f, 2.3f},
                {0.25f, 2},
                {0.3f, 1.4f},
                {1.7f, 1.4f},
                {0.5f, 0.9f},
                {0.8f, 0.3f}},
               10);
    // The water's edge at radius 3.7 is hidden in the stone, which begins at 3.6. The smaller pool
    // lies 0.03 above the flat top of the lower bowl.
    fill(site.ground(Ground::Water), oval({}, Vec2(3.7f), 16), 0.42f);
    fill(site.ground(Ground::Water), oval({}, Vec2(1.55f), 10), 1.43f);
    for (int jet = 0; jet < 8; ++jet) {
        // A jet falls along a parabola: at t 0, 0.5 and 1 it is 1.6, 2.1 and 2.6 m out and 1.4,
        // 1.15 and 0.4 m up. Two straight sticks join these points, and the last lies just under
        // the basin's water at 0.42.
        const auto point = [&](float t) {
            return bearing(float(jet) * 45) * (1.6f + t) + axis::Up * (1.4f - t * t);
        };
        for (const float t : {0.0f, 0.5f})
            stick(site.trim(cell::Plain, rgb(0xD8F4FF)), point(t), point(t + 0.5f), 0.035f, 3);
    }
    site.solid(Solid::Wall).lathe({{0, 0.9f}, {4, 0.9f}, {4.1f, 0}}, 10);
    // The basin stops whoever walks up; the column and its bowl stand in the middle, out of reach.
    site.keepViewOut(Plot{}.grown(1.7f), 0.9f, 3);
    groundShade(site, 5.5f);
}

void bandstand(Site& site) {
    constexpr float Floor = 0.3f;
    constexpr float Eaves = 3.5f;
    const Outline edge = oval({}, Vec2(4.2f), 8);
    // The visible and the solid base share one slope, from radius 4.9 on the ground to 4.2 at
    // floor height, so one walks up without a step.
    for (MeshBuilder* base : {&site.shell(cell::Concrete, rgb(0xE8B490)), &site.solid(Solid::Paved)}) {
        band(*base, oval({}, Vec2(4.9f), 8), 0, edge, Floor);
        fill(*base, edge, Floor);
    }
    // Posts stand at multiples of 45 degrees and railings 22.5 degrees further on, in the gaps.
    // With posts at radius 3.9, the middle of a gap is 3.9 * cos 22.5, about 3.6 m, out and the
    // gap about 3 m wide, hence the panels' numbers.
    for (int post = 0; post < 8; ++post) {
        site.at({}, float(post) * 45, [&] {
            stick(site.shell(cell::Plain, Whitewash), {0, 0, 3.9f}, {0, Eaves, 3.9f}, 0.12f, 5);
            block(site.solid(Solid::Wall), around({0, 3.9f}, Vec2(0.2f)), 0, Eaves);
        });
        site.at({}, float(post) * 45 + 22.5f, [&] {
            panel(site.leaves(cutout::Railing), {0, Eaves - 0.55f, 3.6f}, {3, 0.55f});
            // Gaps 1, 2, 5 and 6 get a lower railing. Gaps 0, 3, 4 and 7 stay open, which makes
            // two double entrances, round 0 and round 180 degrees.
            if (post % 4 != 0 && post % 4 != 3)
                panel(site.leaves(cutout::Railing), {0, Floor, 3.6f}, {3, 0.95f});
        });
    }
    site.shell(cell::Stripes, rgb(0x3CC0A8)).lathe({{0, 6.2f}, {0.5f, 5.3f}, {2.2f, 4.3f}, {4.8f, Eaves}}, 8);
    site.shell(cell::Plain, Whitewash).lathe({{4.8f, Eaves}, {4.7f, Eaves - 0.15f}, {0, Eaves}}, 8);
    site.solid(Solid::Wall).lathe({{0, 5.3f}, {4.5f, Eaves}}, 8);
    // The eaves and the railing under them, over the heads of those who stand inside.
    site.keepViewOut(Plot{}.grown(4.8f), Eaves - 0.55f, Eaves + 0.1f);
}

void lawn(Site& site) {
    constexpr Plot Lawn = Plot{}.grown(7);
    const Outline edge = rounded(Lawn, 3);
    // The outer radius grows by the same 0.2 as the plot, so the border keeps its width round the
    // corners. Paint and grass share `edge` and meet there, a little above the pavement, as
    // surfaces at one height would flicker.
    band(site.ground(Ground::Paint, Whitewash), rounded(Lawn.grown(0.2f), 3.2f), 0.02f, edge, 0.02f);
    fill(site.ground(Ground::Grass), edge, 0.02f);
    addTree(site, 7.5f);
    atEach(site, {{-4.5f, 4.5f}, {4.5f, -4.5f}}, 0, 0, [&] { addPalm(site); });
    atEach(site, {{-4.5f, -4.5f}, {4.5f, 4.5f}}, 0, 0, [&] {
        if (site.isFree(2.5f)) addBush(site, 1.2f);
    });
    scatter(site, Lawn.grown(-1), 0, 16, [&] { addTuft(site, true); });
}

void churchTower(Site& site) {
    constexpr Plot Tower = Plot{}.grown(2.1f);
    constexpr float Height = 15;
    sides(site.shell(cell::Plaster, Whitewash), Tower, 0, Height);
    block(site.solid(Solid::Wall), Tower, 0, Height);
    // `y` is the top of a band 0.4 high. The clock fits between the bands from 5.5 to 10.1 m, and
    // the arch from 10.5 to 14.6.
    for (const float y : {0.4f, 5.5f, 10.5f, Height})
        block(site.shell(cell::Plain, Ochre), Tower.grown(0.18f), y - 0.4f, y);
    onEachWall(site, Tower, 0, [&](int, float) {
        panel(site.shell(cell::Arch), {0, 11.2f, -0.05f}, {2.4f, 3});
        panel(site.shell(cell::Clock), {0, 6.8f, -0.05f}, Vec2(2.2f));
    });
    constexpr float Spire = 4.5f;
    site.shell(cell::Plain, rgb(0x3C8FD8))
        .lathe({{0, Height + Spire}, {0.4f, Height + 2.8f}, {1.8f, Height + 1.5f}, {2, Height}}, 8);
    site.keepViewOut(Plot{}.grown(2), Height, Height + Spire);
}

} // namespace

void addSquare(Site& site) {
    site.at({plan::Shop.centre().x, PavementLevel, plan::Shop.min.y}, 0, [&] { kiteShop(site); });
    site.at({143, PavementLevel, 80}, 0, [&] { bakery(site); });
    atEach(site, {{138, 76.5f}, {143.5f, 76}, {149, 76.5f}}, PavementLevel, 20,
           [&] { addParasol(site, site.random.pick(FestiveColours)); });
    atEach(site, {{108, 53}, {118, 52.5f}, {148, 53}, {123.5f, 85}, {132.5f, 85}}, PavementLevel, 0,
           [&] { addPlanter(site, true); });
    atEach(site, {{106.5f, 84}, {113, 62}, {144, 61}}, PavementLevel, 0, [&] { addPlanter(site, false); });
    atEach(site, {{113, 52}, {143, 52}}, PavementLevel, 180, [&] { addBench(site); });
    atEach(site, {{149, 69}}, PavementLevel, 90, [&] { addBench(site); });
    atEach(site, {{121, 75}, {135, 75}, {122, 51}, {134, 51}}, PavementLevel, 0,
           [&] { addGardenLamp(site); });
    site.at({128, PavementLevel, 80}, 0, [&] {
        addBunting(site, {-8, 3.8f, -1}, {8, 3.6f, 0});
        addBunting(site, {-8, 3.8f, 6}, {8, 3.6f, 6});
        addBunting(site, {-7, 3.3f, -5}, {7, 3.3f, -5});
    });
}

void addGarden(Site& site) {
    site.at({128, PavementLevel, 124}, 0, [&] {
        fill(site.ground(Ground::Waves), oval({}, Vec2(9), 24), 0.015f);
        fountain(site);
        // Benches stand on the diagonals, which leaves the four straight ways to the fountain
        // open; lamps follow 20 degrees on and 1 m further out.
        for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
            site.at(bearing(yaw) * 7.6f, yaw, [&] { addBench(site); });
            site.at(bearing(yaw + 20) * 8.6f, 0, [&] { addGardenLamp(site); });
        }
    });
    site.at(lift(plan::Bandstand, PavementLevel), 0, [&] { bandstand(site); });
    atEach(site, {{113, 113}, {143, 113}, {113, 143}, {143, 143}}, PavementLevel, 0, [&] { lawn(site); });
    atEach(site, {{122.5f, 109}, {133.5f, 109}}, PavementLevel, 0, [&] {
        addHedge(site, around({}, {0.9f, 7}));
    });
}

void addChurch(Site& site) {
    // The half turn points the front, at low z in this frame, towards larger z on the map, where
    // the square lies.
    site.at({137, PavementLevel, 32}, 180, [&] {
        constexpr Plot Nave{{-6, 0.6f}, {6, 20}};
        constexpr float Height = 9;
        sides(site.shell(cell::Plaster, Whitewash), Nave, 0, Height);
        block(site.solid(Solid::Wall), Nave, 0, Height);
        addTiledRoof(site, {{-6, 1.6f}, Nave.max}, Height, 3.5f);
        site.shell(cell::Plain, Ochre)
            .triangle({-6.5f, Height, 0.5f}, {0, 13.2f, 0.5f}, {6.5f, Height, 0.5f});
        site.shell(cell::Plain, Whitewash)
            .triangle({-5, Height + 0.4f, 0.4f}, {0, 12.6f, 0.4f}, {5, Height + 0.4f, 0.4f});
        site.shell(cell::Plain, Ochre).box({0, 14, 0.5f}, {0.25f, 2, 0.25f});
        site.shell(cell::Plain, Ochre).box({0, 14.3f, 0.5f}, {1.2f, 0.25f, 0.25f});
        panel(site.shell(cell::Plain, Ochre), {0, 0, 0.55f}, {3.6f, 4.4f});
        // Both door leaves are 1.44 m wide and centred 0.72 from the middle, so they meet there.
        for (const float x : {-0.72f, 0.72f})
            panel(site.shell(cell::Door, rgb(0x2A7CC8)), {x, 0, 0.5f}, {1.44f, 4});
        for (const float x : {-3.0f, 0.0f, 3.0f}) panel(site.shell(cell::Arch), {x, 5.3f, 0.55f}, {2, 2.7f});
        // A tower spans x 4.8 to 9 and z -0.1 to 4.1. It swallows the nave's front corner and the
        // gable's end on its side, and 9 is also where the ground shade stops.
        atEach(site, {{-6.9f, 2}, {6.9f, 2}}, 0, 0, [&] { churchTower(site); });
        groundShade(site, {{-9, 0}, {9, 20}});
    });
}

} // namespace art
