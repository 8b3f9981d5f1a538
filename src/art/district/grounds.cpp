/*
 * Lays out the car park, the football pitch, the market and the park. The helpers model one piece
 * around a local origin, and the four public functions set those pieces down at fixed district
 * coordinates, raised to the street's or the pavement's level. Inside a site.at block coordinates
 * are relative to that place, while outside one they are the district's own. Flat layers such as
 * earth, paint and paving are told apart by a centimetre or two of height, so a change to one
 * level has to respect its neighbours. Many pieces draw from site.random, which makes the order of
 * calls part of the result.
 */
#include "art/district/furniture.h"
#include "art/district/houses.h"
#include "art/district/landmarks.h"
#include "art/district/plants.h"
#include "art/district/shapes.h"

namespace art {
namespace {

using plan::PavementLevel;
using plan::StreetLevel;

constexpr Color Chalk = rgb(0xF6F0E0);
constexpr Color Timber = rgb(0xC98A4E);
constexpr Color ClubGreen = rgb(0x23A562);
constexpr Color ClubYellow = rgb(0xFFCB2E);
constexpr std::array Produce{rgb(0xFF9420), rgb(0xE8382C), rgb(0x8CD040), rgb(0xFFDE3A), rgb(0x9A48A8)};

/// A thin upright that is in the way of whoever walks into it.
void post(Site& site, Vec2 at, float height, float radius, Color colour) {
    stick(site.shell(cell::Plain, colour), lift(at, 0), lift(at, height), radius);
    // The solid is a square as wide as the post is thick, so a radius of 0.2 blocks 0.4 by 0.4.
    sides(site.solid(Solid::Wall), around(at, Vec2(2 * radius)), 0, height);
}

// The last point is joined back to the first, so an outline must not repeat its starting point at
// the end.
void chalkOutline(Site& site, const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i)
        stripe(site.ground(Ground::Paint, Chalk), outline[i], outline[(i + 1) % outline.size()], 0.2f, 0.03f);
}

// The mouth lies on z = 0, with the net running back to z = 1.6 and the marked area 6 deep toward
// -z, so a caller turns -z to the field.
void goal(Site& site) {
    constexpr float Half = 2.8f;
    constexpr float Height = 2.2f;
    for (const float x : {-Half, Half}) post(site, {x, 0}, Height, 0.07f, Chalk);
    stick(site.shell(cell::Plain, Chalk), {-Half, Height, 0}, {Half, Height, 0}, 0.07f);
    inBays(2 * Half, 1.9f, [&](float x, float width) {
        // A net panel takes 0.55 of its bay's width to either side, not 0.5, so that neighbours
        // overlap and no slit shows between them.
        const float half = width * 0.55f;
        site.leaves(cutout::Net)
            .quad({x - half, 0, 1.6f}, {x - half, Height, 0}, {x + half, Height, 0}, {x + half, 0, 1.6f});
    });
    chalkOutline(site, {{-7, 0}, {-7, -6}, {7, -6}, {7, 0}});
}

void grandstand(Site& site) {
    constexpr float Half = 12;
    constexpr float Roof = 4.6f;
    for (int row = 0; row < 4; ++row) {
        // Four steps, each 0.9 deep and 0.42 higher than the one before, the last reaching 1.68.
        const Plot step{{-Half, float(row) * 0.9f}, {Half, float(row + 1) * 0.9f}};
        block(site.shell(cell::Concrete, row % 2 ? ClubYellow : ClubGreen), step, 0, float(row + 1) * 0.42f);
    }
    // One smooth ramp replaces the steps for walking. It climbs 1.7 over 3.6 and stays close to
    // the treads: over the middle of the first, at z = 0.45, it is at 0.50 against the tread's
    // 0.42.
    site.solid(Solid::Paved).quad({-Half, 0, -0.6f}, {-Half, 1.7f, 3}, {Half, 1.7f, 3}, {Half, 0, -0.6f});
    const Plot back{{-Half, 3.6f}, {Half, 3.9f}};
    const Plot roof = around({0, 1.9f}, {2 * Half, 4.6f});
    block(site.shell(cell::Plaster, Chalk), back, 0, Roof);
    block(site.solid(Solid::Wall), back, 0, Roof);
    // Carries on level from the ramp's top at z = 3 to the back wall at 3.6, so there is no hole
    // behind the last row.
    block(site.solid(Solid::Paved), {{-Half, 3}, {Half, 3.6f}}, 0, 1.7f);
    int mural = 0;
    inBays(2 * Half, 6, [&](float x, float width) {
        // The counter moves on only in the second use below, so the inside and the outside of a
        // bay get the same mural. Both panels stand 5 cm clear of the wall, whose faces are at 3.6
        // and 3.9.
        panel(site.shell(cell::Mural.next(mural)), {x, 1.8f, 3.55f}, {width - 0.3f, 2.6f});
        site.at({x, 0, 3.95f}, 180, [&] {
            panel(site.shell(cell::Mural.next(mural++)), {0, 0.8f, 0}, {width - 0.3f, 3});
        });
        site.shell(cell::Corrugated, ClubGreen).box({x, Roof, roof.centre().y}, {width, 0.1f, roof.size().y});
    });
    site.keepViewOut(roof, Roof - 0.05f, Roof + 0.05f);
    for (const float x : {-Half, -4.0f, 4.0f, Half}) post(site, {x, 0}, Roof, 0.08f, Chalk);
    addBoard(site, cell::sign(cell::Sign::Club), {0, Roof, -0.3f}, 12);
    for (const float side : {-1.0f, 1.0f})
        addBunting(site, {side * 4, Roof, -0.4f}, {side * Half, Roof, -0.4f});
}

void floodlight(Site& site) {
    // Masts are between 6 and 10 high. With less headroom than 6 nothing is made, not even the
    // solid post.
    const float height = std::min(site.headroom(0.3f), 10.0f);
    if (height < 6) return;
    post(site, {}, height, 0.14f, rgb(0xC8C8C8));
    constexpr Vec3 Lamp{0.55f, 0.55f, 0.3f};
    for (const float x : {-0.7f, 0.0f, 0.7f})
        site.shell(cell::Plain, rgb(0xFFF6D8)).box({x, height, -0.2f}, Lamp);
    // The outer lamps are 1.4 apart from centre to centre, and adding one lamp's width makes the
    // box reach their outer edges.
    site.keepViewOut(around({0, -0.2f}, {1.4f + Lamp.x, Lamp.z}), height - Lamp.y / 2, height + Lamp.y / 2);
}

/// A row of half-buried, painted tyres along x.
void tyres(Site& site, float length) {
    inBays(length, 1.6f, [&](float x, float) {
        // Pitching the frame by 90 degrees stands the ring on edge. The surface sweeps from
        // bearing 270 through 180 to 90, the half toward -z, which then points up, so only the
        // part above the ground is modelled, 0.4 + 0.12 = 0.52 high.
        site.at({{x, 0, 0}, euler(90, 0, 0)}, [&] {
            site.trim(cell::Plain, site.random.pick(FestiveColours)).surface({4, 3}, [](float u, float v) {
                return bearing(270 - 180 * u) * (0.4f + 0.12f * std::sin(2 * Pi * v)) +
                       axis::Up * 0.12f * std::cos(2 * Pi * v);
            });
        });
    });
}

void marketStall(Site& site) {
    constexpr Plot Table = around({}, {3.4f, 1.5f});
    constexpr float Counter = 0.9f;
    /// The top of the fruit, heaped up along the middle of the table.
    constexpr float Heap = 1.25f;
    constexpr Vec2 Post{1.7f, 0};
    constexpr float PostHeight = 2.72f;
    constexpr float PostRadius = 0.05f;
    // Picked once, before the two halves are made, so both awnings match and the cloth is a paler
    // tint of the same colour.
    const Color colour = site.random.pick(FestiveColours);
    block(site.shell(cell::Stripes, glm::mix(colour, color::White, 0.5f)), Table, 0, 0.8f);
    block(site.solid(Solid::Wood), Table, 0, Counter);
    // Starts where the solid table ends, at 0.9, and covers the heaped fruit up to 1.25.
    site.keepViewOut(Table, Counter, Heap);
    // Half a stall is modelled and then repeated turned round: the awnings and the fruit fall away
    // from the middle to both sides, and the post at x = 1.7 gets its partner at -1.7.
    for (const float yaw : {0.0f, 180.0f}) {
        site.at({}, yaw, [&] {
            addAwning(site, {0, 2.75f, 0}, {4, 1.4f}, colour);
            stick(site.shell(cell::Plain, Timber), lift(Post, 0), lift(Post, PostHeight), PostRadius, 3);
            site.keepViewOut(around(Post, Vec2(2 * PostRadius)), 0, PostHeight);
            // The fruit rises from 0.81 at the table's edge, 1 cm above the cloth, to the ridge at
            // z = 0, where the other half meets it.
            inBays(3.3f, 0.82f, [&](float x, float) {
                site.trim(cell::Fruit, site.random.pick(Produce))
                    .quad({x - 0.38f, 0.81f, -0.74f}, {x - 0.38f, Heap, 0}, {x + 0.38f, Heap, 0},
                          {x + 0.38f, 0.81f, -0.74f});
            });
        });
    }
    block(site.trim(cell::Wood, Timber), around({2.15f, -0.3f}, {0.6f, 0.8f}), 0,
          site.random.real(0.4f, 0.9f));
    groundShade(site, Table, 1.4f);
}

/// An open arcade under a tiled roof, with a clock over its middle.
void marketHall(Site& site) {
    constexpr Plot Hall{{-14, 0}, {14, 8}};
    constexpr float Eaves = 4.2f;
    constexpr Color Rose = rgb(0xF08A6C);
    // The extra 4 puts piers at the hall's ends: bays 4 wide over 32 have their centres at -14,
    // -10 and so on to 14. Scaling by 0.975 brings the last to 13.65, so that with half its width
    // of 0.35 it is flush with the wall line at 14.
    inBays(Hall.size().x + 4, 4, [&](float x, float) {
        for (const float z : {0.35f, 7.65f}) {
            const Plot pier = around({x * 0.975f, z}, Vec2(0.7f));
            // The plaster stops at 3.3, where the frieze begins, while the solid pier goes on to
            // the eaves at 4.2.
            sides(site.shell(cell::Plaster, Rose), pier, 0, Eaves - 0.9f);
            sides(site.trim(cell::Plain, Chalk), pier.grown(0.06f), 0, 0.7f);
            sides(site.solid(Solid::Wall), pier, 0, Eaves);
        }
    });
    constexpr float Frieze = 0.9f;
    site.shell(cell::Plaster, rgb(0xFFE9BC))
        .box(lift(Hall.centre(), Eaves - Frieze / 2), lift(Hall.size(), Frieze));
    // Over the piers, which alone stop anyone.
    site.keepViewOut(Hall, Eaves - Frieze, Eaves);
    addTiledRoof(site, Hall, Eaves, 2.2f);
    // The tower starts at the eaves and stands 0.2 in front of the hall, from z = -0.2 to 2.8. Its
    // clocks reach from 5.3 to 7.1, just under its roof at 7.4.
    const Plot tower = around({0, 1.3f}, Vec2(3));
    sides(site.shell(cell::Plaster, Rose), tower, Eaves, 7.4f);
    hipRoof(site.shell(cell::RoofTiles), tower.grown(0.4f), 7.4f, 9);
    onEachWall(site, tower, 5.3f, [&](int, float) {
        panel(site.shell(cell::Clock), {0, 0, -0.05f}, Vec2(1.8f));
    });
    addBoard(site, cell::sign(cell::Sign::Market), {0, 3.3f, -0.55f}, 10);
    atEach(site, {{-10, 4}, {-5.5f, 4}, {5.5f, 4}, {10, 4}}, 0, 0, [&] { marketStall(site); });
}

/// A wind rose laid in coloured paving.
void windRose(Site& site) {
    constexpr float Level = 0.02f;
    constexpr int Points = 8;
    fill(site.ground(Ground::Paving), oval({}, Vec2(7), 32), Level / 2);
    // The ring shares its level with the points of the star. They do not overlap, because the
    // longest tip ends at 6.6 and the ring begins at 6.8.
    band(site.ground(Ground::Paving, rgb(0xE0705A)), oval({}, Vec2(7.4f), 32), Level,
         oval({}, Vec2(6.8f), 32), Level);
    for (int point = 0; point < Points; ++point) {
        const bool cardinal = point % 2 == 0;
        const Color colour = cardinal ? rgb(0x58A8FF) : rgb(0xFFD84A);
        const Vec3 tip = bearing(0) * (cardinal ? 6.6f : 5);
        site.at({0, Level, 0}, float(point) * 360 / Points, [&] {
            // The two halves of a point meet along the line to its tip, and the darker one makes
            // it look folded. Their outer corners lie 22.5 degrees to either side, half of the 45
            // between points, so neighbours share them.
            site.ground(Ground::Paving, colour).triangle({}, bearing(-22.5f) * 2.4f, tip);
            site.ground(Ground::Paving, shade(colour, 0.78f)).triangle({}, tip, bearing(22.5f) * 2.4f);
        });
    }
}

/// Crates of fruit, waiting for a stall.
void crates(Site& site) {
    // The y of these vectors is a crate's height, not its position: all the crates stand on the
    // ground.
    for (const Vec3 crate : {Vec3(-0.45f, 0.4f, 0), Vec3(0.45f, 0.8f, 0.1f), Vec3(0.1f, 0.4f, -0.7f)}) {
        const Plot plot = around({crate.x, crate.z}, {0.8f, 0.55f});
        sides(site.shell(cell::Wood, Timber), plot, 0, crate.y);
        mat(site.shell(cell::Fruit, site.random.pick(Produce)), plot, crate.y);
    }
    // One block for the whole group, as high as the tallest crate.
    block(site.solid(Solid::Wood), Plot{}.grown(0.8f), 0, 0.8f);
    groundShade(site, 1.6f);
}

void cornerFlag(Site& site) {
    stick(site.trim(cell::Plain, Chalk), {}, {0, 1.5f, 0}, 0.025f, 3);
    // The flag is a garment cut-out with a fixed index, so the corner flags look alike and take no
    // random draw.
    panel(site.smallLeaves(cutout::Garment.next(2), ClubYellow), {0.22f, 1.1f, 0}, {0.6f, 0.42f});
}

void pond(Site& site) {
    // All the rings of the shore come from this one shape with the same number of corners, so that
    // the bands between them join up.
    const auto shore = [](float grown) { return oval({}, plan::PondRadii + grown, 28, 0.06f); };
    band(site.ground(Ground::Earth), shore(1.8f), 0.01f, shore(0.4f), 0.17f);
    band(site.ground(Ground::Earth, rgb(0xA89880)), shore(0.4f), 0.17f, shore(-0.3f), 0.08f);
    // The inner bank falls from 0.17 at 0.4 outside the shoreline to 0.08 at 0.3 inside it. On the
    // line itself it is at about 0.12, the water's level, so the water's edge meets the bank.
    // Changing one of these heights opens a gap or floods the rim.
    fill(site.ground(Ground::Water), shore(0), 0.12f);
    for (const Vec2 point : shore(0.9f)) {
        site.at(lift(point, 0.1f), site.random.real(0, 360), [&] {
            // Either a tuft or a stone: the return skips the stone, which is centred on the ground
            // and so half sunk in it.
            if (site.random.chance(0.55f)) return addTuft(site, site.random.chance(0.4f));
            site.trim(cell::Concrete, rgb(0xC0B8B0))
                .ellipsoid({}, Vec3(0.8f, 0.45f, 0.6f) * site.random.real(0.5f, 1.1f), 5, 3);
        });
    }
    // The leaves float 2 cm above the water. The area is 1.3 radii across, 0.65 to each side, so
    // even its corners, at 0.65 * 1.41 = 0.92 of the radii, stay within the oval of the pond.
    scatter(site, around({}, plan::PondRadii * 1.3f), 0.14f, 14, [&] {
        fill(site.trim(cell::Plain, rgb(0x58B048)), oval({}, Vec2(site.random.real(0.3f, 0.6f)), 7), 0);
    });
}

/// A humped footbridge along z.
void footbridge(Site& site) {
    constexpr int Spans = 8;
    constexpr Color Red = rgb(0xE2503C);
    // A parabola through nine joints, 22 long and 1.3 high in the middle. Joint 0 is on the ground
    // at z = -11, joint 2 has along = -0.5 and so a height of 1.3 * 0.75 = 0.975, and joint 4 is
    // the top.
    const auto deck = [](int joint, float x) {
        const float along = 2 * float(joint) / Spans - 1;
        return Vec3(x, 1.3f * (1 - along * along), along * 11);
    };
    for (int span = 0; span < Spans; ++span) {
        // The same quad goes to the visible and the solid mesh, so feet follow the planks exactly.
        for (MeshBuilder* builder : {&site.shell(cell::Wood, Timber), &site.solid(Solid::Paved)})
            builder->quad(deck(span, -1.3f), deck(span + 1, -1.3f), deck(span + 1, 1.3f), deck(span, 1.3f));
        for (const float x : {-1.3f, 1.3f}) {
            const Vec3 near = deck(span, x);
            const Vec3 far = deck(span + 1, x);
            site.leaves(cutout::Railing, Red).quad(near, near + axis::Up, far + axis::Up, far);
            stick(site.shell(cell::Plain, Red), near, far, 0.12f);
            stick(site.trim(cell::Plain, Red), {x, 0, far.z}, far + axis::Up * 1.1f, 0.07f);
        }
    }
}

void swings(Site& site) {
    constexpr float Height = 2.5f;
    // The colours are taken by fixed index, so FestiveColours must keep at least four entries.
    stick(site.shell(cell::Plain, FestiveColours[1]), {-2, Height, 0}, {2, Height, 0}, 0.07f);
    for (const float x : {-2.0f, 2.0f}) {
        for (const float z : {-1.0f, 1.0f})
            stick(site.shell(cell::Plain, FestiveColours[3]), {x, 0, z}, {x, Height, 0}, 0.06f);
        // Each pass makes one leg frame at x = 2 or -2 and also one seat at 0.4 of that, 0.8 from
        // the middle. The ropes, at 0.27, fall just inside the seat's half width of 0.3.
        site.trim(cell::Plain, FestiveColours[0]).box({x * 0.4f, 0.5f, 0}, {0.6f, 0.06f, 0.25f});
        for (const float rope : {-0.27f, 0.27f})
            stick(site.trim(cell::Plain), {x * 0.4f + rope, 0.5f, 0}, {x * 0.4f + rope, Height, 0}, 0.015f,
                  3);
    }
}

} // namespace

void addCarPark(Site& site) {
    site.at(lift(plan::CarPark.centre(), StreetLevel), 0, [&] {
        inBays(42, 3, [&](float x, float) {
            stripe(site.ground(Ground::Paint, Chalk), {x - 1, 6}, {x - 1, 12}, 0.14f, 0.02f);
            stripe(site.ground(Ground::Paint, Chalk), {x - 1, -12}, {x - 1, -7}, 0.14f, 0.02f);
        });
    });
    // These places are in district coordinates, since the frame of the car park's centre has
    // ended.
    atEach(site, {{172, 64}, {214, 63.5f}, {193, 69}, {172.5f, 75}}, StreetLevel, 0,
           [&] { addPlanter(site, true); });
    site.at({212, StreetLevel, 76}, 90, [&] { marketStall(site); });
}

void addPitch(Site& site) {
    site.at({193, StreetLevel, 129}, 0, [&] {
        fill(site.ground(Ground::Earth), oval({0, -3}, {23, 17.5f}, 36, 0.05f), 0.015f);
        // The halfway line is part of the loop: from the corner (20, -12) the outline goes to the
        // middle of that side, across the field and back, and the closing stripe finishes the side
        // to (-20, -12). The chalk lies at 0.03, above the earth at 0.015.
        chalkOutline(site, {{-20, -12}, {-20, 12}, {20, 12}, {20, -12}, {0, -12}, {0, 12}, {0, -12}});
        chalkOutline(site, oval({}, Vec2(4.5f), 20));
        atEach(site, {{-20, -12}, {-20, 12}, {20, 12}, {20, -12}}, 0, 0, [&] { cornerFlag(site); });
        scatter(site, around({0, -1}, {42, 30}), 0, 36, [&] { addTuft(site, false); });
        // The goals stand on the end lines at x = 20 and -20, and the yaw that places them also
        // turns their nets outward.
        for (const float yaw : {90.0f, 270.0f}) site.at(bearing(yaw) * 20.0f, yaw, [&] { goal(site); });
        site.trim(cell::Stripes).ellipsoid({-3, 0.13f, -5}, Vec3(0.13f), 8, 5);
    });
    site.at({193, StreetLevel, 146.5f}, 0, [&] { grandstand(site); });
    // These masts clear the stand, which spans x = 181 to 205.
    atEach(site, {{178, 146}, {208, 146}}, StreetLevel, 0, [&] { floodlight(site); });
    atEach(site, {{174, 143}, {212, 143}}, StreetLevel, 0, [&] { tyres(site, 8); });
    atEach(site, {{173, 149}, {213, 149.5f}, {216, 106}, {177, 105.5f}}, StreetLevel, 0,
           [&] { addTree(site, 7); });
    for (const Plot& verge :
         {Plot{{169, 105}, {217, 111}}, Plot{{169, 141}, {217, 146}}, Plot{{169, 111}, {172, 141}}})
        scatter(site, verge, StreetLevel, 26, [&] { addTuft(site, false); });
}

void addMarket(Site& site) {
    site.at({63, PavementLevel, 114}, 0, [&] { windRose(site); });
    atEach(site, {{58.5f, 124.8f}, {67.5f, 125}, {78, 123.5f}, {45, 124}}, PavementLevel, 15,
           [&] { crates(site); });
    site.at({63, PavementLevel, 143.5f}, 0, [&] { marketHall(site); });
    // Two rows of six, mirrored about x = 63, the line of the wind rose and the hall. The wider
    // gap in the middle, from 56 to 70 and from 58 to 68, leaves an aisle between them.
    atEach(site,
           {{45, 127},
            {50.5f, 127},
            {56, 127},
            {70, 127},
            {75.5f, 127},
            {81, 127},
            {47, 136},
            {52.5f, 136},
            {58, 136},
            {68, 136},
            {73.5f, 136},
            {79, 136}},
           PavementLevel, 0, [&] { marketStall(site); });
    site.at({63, PavementLevel, 131.5f}, 0, [&] {
        for (const float x : {-22.0f, -11.0f, 0.0f, 11.0f, 22.0f}) {
            post(site, {x, 0}, 3.8f, 0.06f, Timber);
            // Five poles need four strings, so the last pole starts none.
            if (x < 22) addBunting(site, {x, 3.8f, 0}, {x + 11, 3.8f, 0});
            // A second string runs from every pole to the hall. It ends at z = 131.5 + 11.5 = 143,
            // half a metre before the front, and the factor 0.62 draws the outermost ends in from
            // 22 to 13.64, within the hall's half width of 14.
            addBunting(site, {x, 3.8f, 0}, {x * 0.62f, 4, 11.5f});
        }
    });
    atEach(site, {{81, 115}, {85, 119}, {42, 120}}, PavementLevel, 30,
           [&] { addParasol(site, site.random.pick(FestiveColours)); });
    atEach(site, {{41, 106}, {78, 105.5f}, {84, 146}, {41, 141}}, PavementLevel, 0,
           [&] { addPlanter(site, false); });
}

void addPark(Site& site) {
    site.at(lift(plan::PondCentre, StreetLevel), 0, [&] {
        band(site.ground(Ground::Earth), oval({}, {19.5f, 14.3f}, 28), 0.015f, oval({}, {17, 11.8f}, 28),
             0.015f);
        pond(site);
        // The bridge is moved 2 along an axis turned by 62 degrees and then turned back by 35, so
        // its final heading is 27. Merging the two turns would shift it in another direction.
        site.at({}, 62, [&] { site.at({2, 0, 0}, -35, [&] { footbridge(site); }); });
        // The unequal factors stretch the circle of bearings into an oval 0.8 to 1 outside the
        // path's edge. With the same yaw, a bench's -z side looks in toward the water.
        for (const float yaw : {50.0f, 110.0f, 300.0f})
            site.at(bearing(yaw) * Vec3(20.3f, 0, 15.3f), yaw, [&] { addBench(site); });
    });
    site.at({128, StreetLevel, 168}, 0, [&] {
        mat(site.ground(Ground::Earth), {{-1.5f, 0}, {1.5f, 20}}, 0.015f);
        fill(site.ground(Ground::Earth), oval({0, 10}, {6, 5}, 20, 0.06f), 0.015f);
        for (const float x : {-3.0f, 3.0f}) post(site, {x, 0.6f}, 4, 0.2f, rgb(0x8A6446));
        // The board hangs in front of the gateposts: its back is at z = 0.36 and their near side
        // at 0.4.
        addBoard(site, cell::sign(cell::Sign::Park), {0, 3.3f, 0.3f}, 7);
    });
    site.at({109, StreetLevel, 192}, 70, [&] { swings(site); });
    atEach(site,
           {{107, 171},
            {150, 182},
            {107, 183},
            {107, 201},
            {150.5f, 192},
            {107.5f, 208},
            {150.5f, 208},
            {119, 215},
            {139, 216},
            {143, 170.5f},
            {111, 170.5f}},
           StreetLevel, 0, [&] { addTree(site, 8.5f); });
    atEach(site, {{116, 196}, {145.5f, 197}, {124, 211}, {141, 209}, {126, 216.5f}}, StreetLevel, 0,
           [&] { addPalm(site); });
    const Plot lawn = plan::Park.grown(-4);
    // The first two beds stop at x = 121 and 135, which keeps tufts off the entrance path between
    // 126.5 and 129.5. The third carries on down the left side from z = 188, where the first ends.
    for (const Plot& bed : {Plot{lawn.min, {121, 188}}, Plot{{135, lawn.min.y}, {lawn.max.x, 188}},
                            Plot{{lawn.min.x, 188}, {111, 217}}})
        scatter(site, bed, StreetLevel, 40, [&] { addTuft(site, site.random.chance(0.4f)); });
    atEach(site, {{113, 186}, {146, 188}, {120, 190.5f}, {144, 213}, {114, 212}, {134, 170}}, StreetLevel, 0,
           [&] { addBush(site, 1.3f); });
}

} // namespace art
