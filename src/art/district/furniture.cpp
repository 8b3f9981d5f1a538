/*
 * Models street furniture around the origin of the site's current frame. A piece is built from up
 * to three layers: the visible faces, a plainer solid shape that stops a walker, and a keepViewOut
 * box for parts that reach beyond that shape. The clothes rail is put together from the garments,
 * the awning and the board, and the last two register view boxes of their own. Garments and kites
 * draw from site.random, so adding, dropping or reordering a draw changes what later draws give.
 */
#include "art/district/furniture.h"

#include "art/district/plants.h"
#include "art/district/shapes.h"

namespace art {
namespace {

constexpr Color Iron = rgb(0x2F4A44);
constexpr Color Timber = rgb(0xC98A4E);
constexpr Color Cement = rgb(0xD8D2C6);
/// A garment's cut-out, pegged 4 cm below its top.
constexpr float GarmentSize = 0.8f;

/// A point of a line that hangs between two others.
Vec3 hanging(Vec3 from, Vec3 to, float along, float sag) {
    // The factor 4 scales along * (1 - along), which peaks at 1/4, so that the line drops by
    // exactly sag halfway and by nothing at its ends. With a sag of 0.6, a quarter of the way
    // along it hangs 4 * 0.25 * 0.75 * 0.6 = 0.45 lower.
    return glm::mix(from, to, along) - axis::Up * (sag * 4 * along * (1 - along));
}

void addGarments(Site& site, float length, float height, float spacing) {
    inBays(length, spacing, [&](float x, float) {
        const Cell garment = cutout::Garment.next(site.random.below(cutout::GarmentCount));
        const Color dye = glm::mix(site.random.pick(FestiveColours), color::White, site.random.real(0, 0.6f));
        // The panel is placed by its foot: on a line at 1.9 it runs from 1.14 to 1.94. The small
        // random z keeps neighbours out of one plane where the spacing is less than a garment's
        // width, as on the clothes rail.
        panel(site.smallLeaves(garment, dye),
              {x, height - GarmentSize + 0.04f, site.random.real(-0.05f, 0.05f)}, Vec2(GarmentSize));
    });
}

} // namespace

float addPole(Site& site) {
    constexpr Vec3 Crossbar{0.1f, 0.1f, 1.3f};
    constexpr Vec3 Lamp{0.26f, 0.12f, 0.6f};
    constexpr float LampOut = 2;
    const float height = std::min(7.5f, site.headroom(0.3f));
    // Both tests come before any geometry, so a refused pole leaves nothing behind. The height is
    // thus 0 or between 5.2 and 7.5, and a caller must check for 0 before hanging wires from it.
    if (height < 5.2f || !site.isFree(2)) return 0;
    site.shell(cell::Concrete, Cement).lathe({{0.09f, height}, {0.16f, 0}}, 4);
    site.trim(cell::Wood, rgb(0x6A5040)).box({0, height - 0.2f, 0}, Crossbar);
    // The arm ends at z = -1.8, which is 0.1 inside the lamp, whose near face is at -1.7.
    stick(site.trim(cell::Plain, Cement), {0, height - 1.5f, 0}, {0, height - 0.9f, -1.8f}, 0.04f, 3);
    site.trim(cell::Plain, rgb(0xFFF4D0)).box({0, height - 0.92f, -LampOut}, Lamp);
    block(site.solid(Solid::Wall), Plot{}.grown(0.15f), 0, height);
    // The crossbar, and the arm out to the lamp.
    site.keepViewOut(around({}, {Crossbar.x, Crossbar.z}), height - 0.2f - Crossbar.y / 2, height - 0.15f);
    // Runs from the pole out to the lamp's far edge at z = -2.3, and from the arm's root up to the
    // lamp's top, 0.92 - 0.06 = 0.86 below the pole's.
    site.keepViewOut({{-Lamp.x / 2, -LampOut - Lamp.z / 2}, {Lamp.x / 2, 0}}, height - 1.5f, height - 0.86f);
    return height;
}

void addWires(Site& site, Vec3 from, Vec3 to) {
    constexpr int Links = 4;
    constexpr float Sag = 0.6f;
    constexpr float Apart = 0.55f;
    constexpr float Radius = 0.018f;
    const auto point = [&](int link, float x) {
        // The wires are parted along the frame's x and not square to their run, so the run should
        // lie mostly along z. The 0.14 hangs them below the line between the two given points.
        return hanging(from, to, float(link) / Links, Sag) + Vec3(x, -0.14f, 0);
    };
    for (const float x : {-Apart, Apart})
        for (int link = 0; link < Links; ++link)
            stick(site.trim(cell::Plain, rgb(0x2A2A34)), point(link, x), point(link + 1, x), Radius, 3);
    // Both wires in one box, from the lowest point of their sag up to the higher pole.
    const Vec3 low =
        glm::min(glm::min(point(0, -Apart), point(Links, -Apart)), point(Links / 2, -Apart)) - Radius;
    // The sag only lowers points between the ends, so the two ends are enough to find the top.
    const Vec3 high = glm::max(point(0, Apart), point(Links, Apart)) + Radius;
    site.keepViewOut({{low.x, low.z}, {high.x, high.z}}, low.y, high.y);
    // This draw is made for each pair of wires, and the choice of a kite takes a second one only
    // when it succeeds.
    if (!site.random.chance(0.3f)) return;
    // A kite that never came home.
    site.at({hanging(from, to, 0.5f, Sag) + Vec3(0.55f, -0.2f, 0), euler(0, 60, 160)}, [&] {
        panel(site.smallLeaves(cutout::Kite.next(site.random.below(cutout::KiteCount))), {}, Vec2(0.8f));
    });
}

void addBunting(Site& site, Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    inBays(length, 3.4f, [&](float middle, float width) {
        const auto point = [&](float end) {
            // inBays measures from the middle of the length, hence the + 0.5: an edge at -length /
            // 2 becomes 0 along the line. The sag grows with the length, 1 m for a string of 28 m
            // and about 0.39 m for one of 11 m.
            return hanging(from, to, (middle + end * width) / length + 0.5f, length / 28);
        };
        const Vec3 drop{0, -0.42f, 0};
        // The drop is straight down whatever the slope of the line, so flags that meet at a bay's
        // edge share an upright side.
        site.leaves(cutout::Bunting).quad(point(-0.5f) + drop, point(-0.5f), point(0.5f), point(0.5f) + drop);
    });
}

void addWashing(Site& site, float length) {
    constexpr float Height = 1.9f;
    MeshBuilder& builder = site.trim(cell::Plain, Cement);
    builder.onBothSides([&] {
        stick(builder, {length / 2, 0, 0}, {length / 2, Height + 0.1f, 0}, 0.035f, 3);
    });
    stick(builder, {-length / 2, Height, 0}, {length / 2, Height, 0}, 0.012f, 3);
    // The row of garments is 0.4 shorter than the line, which leaves 0.2 at each post.
    addGarments(site, length - 0.4f, Height, 0.85f);
    // The garments hang from the line.
    site.keepViewOut(around({}, {length, 0.2f}), Height - GarmentSize, Height + 0.1f);
}

void addWaterTank(Site& site) {
    constexpr float Height = 1.3f;
    constexpr float Rim = 0.9f;
    site.shell(cell::Plain, TankBlue).lathe({{0, Height}, {0.86f, 1.05f}, {0.66f, 0}}, 6);
    // This band stands 4 cm outside the tank's shoulder, which is 0.86 wide, so the view box is
    // sized by it and not by the body.
    site.trim(cell::Plain, rgb(0x1F66B8)).lathe({{Rim, 1.08f}, {Rim, 0.94f}}, 6);
    site.keepViewOut(Plot{}.grown(Rim), 0, Height);
}

void addGardenLamp(Site& site) {
    constexpr float Height = 3.3f;
    if (site.headroom(0.1f) < Height || !site.isFree(2)) return;
    site.shell(cell::Plain, Iron).lathe({{0.04f, Height}, {0.06f, 0.8f}, {0.14f, 0}}, 4);
    site.shell(cell::Plain, rgb(0xFFF2C4)).lathe({{0.24f, Height + 0.45f}, {0.12f, Height}}, 4);
    // The cap's edge is 1 cm below the lantern's top and 8 cm wider, so no gap shows between them.
    site.trim(cell::Plain, Iron).lathe({{0, Height + 0.68f}, {0.32f, Height + 0.44f}}, 4);
    block(site.solid(Solid::Wall), Plot{}.grown(0.1f), 0, Height);
    // The lantern, over the post.
    site.keepViewOut(Plot{}.grown(0.32f), Height, Height + 0.68f);
}

void addBench(Site& site, bool solid) {
    constexpr float Seat = 0.45f;
    site.shell(cell::Wood, Timber).box({0, Seat - 0.03f, 0}, {1.9f, 0.06f, 0.48f});
    site.shell(cell::Wood, Timber).box({0, 0.76f, 0.3f}, {1.9f, 0.36f, 0.05f});
    for (const float x : {-0.78f, 0.78f}) {
        // These legs end at 0.40, 1 cm inside the seat plank, which spans 0.39 to 0.45. The pair
        // behind them rises to 0.9 to carry the backrest.
        sides(site.trim(cell::Plain, Iron), around({x, 0.04f}, {0.07f, 0.46f}), 0, Seat - 0.05f);
        sides(site.trim(cell::Plain, Iron), around({x, 0.34f}, {0.07f, 0.05f}), 0, 0.9f);
    }
    // Leaving this out changes nothing that is seen: it lets a sitter's body occupy the place of
    // the bench.
    if (solid) block(site.solid(Solid::Wood), around({0, 0.05f}, {1.9f, 0.55f}), 0, 0.9f);
    groundShade(site, 1.2f);
}

void addParasol(Site& site, Color colour) {
    site.shell(cell::Stripes, colour).lathe({{0, 2.6f}, {1.4f, 2.15f}, {1.4f, 2}}, 8);
    // The canopy's underside. Its profile runs from the rim up to the axis, opposite to the outer
    // one, so that it faces down, and it lies 1 to 2 cm inside to keep the two surfaces apart.
    site.trim(cell::Plain, shade(colour, 0.8f)).lathe({{1.39f, 2.14f}, {0, 2.58f}}, 8);
    stick(site.trim(cell::Plain), {}, {0, 2.5f, 0}, 0.03f, 3);
    site.trim(cell::Plain, colour).lathe({{0, 0.76f}, {0.55f, 0.75f}, {0.05f, 0.66f}}, 8);
    for (const float x : {-0.9f, 0.9f})
        block(site.trim(cell::Wood, Timber), around({x, 0}, Vec2(0.34f)), 0, 0.45f);
    // Covers the table alone. The stools begin 0.73 from the middle and stay outside it.
    block(site.solid(Solid::Wood), Plot{}.grown(0.45f), 0, 0.9f);
    site.keepViewOut(Plot{}.grown(1.4f), 2, 2.6f);
    groundShade(site, 1.5f);
}

void addPlanter(Site& site, bool palm) {
    constexpr float Height = 0.42f;
    if (!site.isFree(4)) return;
    const Outline rim = oval({}, Vec2(1.7f), 8);
    const Outline soil = oval({}, Vec2(1.45f), 8);
    band(site.shell(cell::Plaster, rgb(0xF4E6C8)), rim, 0, rim, Height);
    band(site.shell(cell::Plain, rgb(0xC9623C)), rim, Height, soil, Height);
    fill(site.ground(Ground::Grass), soil, Height);
    // The solid wall leans in from the rim's foot to the edge of the soil, one slope in place of
    // the upright wall and its flat coping.
    band(site.solid(Solid::Wall), rim, 0, soil, Height);
    fill(site.solid(Solid::Wall), soil, Height);
    // Raising the frame to the soil lets the plants grow from their own zero height. The six tufts
    // stand 1 m from the middle, within the soil's 1.45.
    site.at({0, Height, 0}, 0, [&] {
        palm ? addPalm(site) : addTree(site, 6);
        for (int i = 0; i < 6; ++i) site.at(bearing(float(i) * 60), 0, [&] { addTuft(site, true); });
    });
}

void addTelephone(Site& site) {
    const auto hood = [](float u, float v) {
        // An egg-shaped shell swept through 230 degrees around +z, which leaves 130 degrees open
        // toward -z for the caller. Down the shell, v = 0 is the crown at 1.75 + 0.68 = 2.43, and
        // v = 1 is the foot at about 1.21, drawn in to a radius of 0.35.
        return Vec3(0, 1.75f, 0) + bearing(115 - 230 * u) * (0.58f * std::sin(2.5f * v)) +
               axis::Up * 0.68f * std::cos(2.5f * v);
    };
    site.shell(cell::Plain, rgb(0x19B8D8)).surface({8, 5}, hood);
    // Running u backwards turns the same surface round, which gives the hood its lining.
    site.trim(cell::Plain, rgb(0xFFE27A)).surface({8, 5}, [&](float u, float v) { return hood(1 - u, v); });
    stick(site.shell(cell::Plain, Cement), {0, 0, 0.42f}, {0, 1.3f, 0.42f}, 0.06f, 5);
    site.trim(cell::Plain, rgb(0x2456B0)).box({0, 1.6f, 0.34f}, {0.3f, 0.5f, 0.18f});
    site.trim(cell::Plain, rgb(0x1C1C24)).box({-0.08f, 1.62f, 0.21f}, {0.06f, 0.3f, 0.07f});
    groundShade(site, 0.9f);
}

void addClothesRail(Site& site) {
    MeshBuilder& builder = site.shell(cell::Plain, rgb(0xF4F0E6));
    builder.onBothSides([&] { stick(builder, {1.4f, 0, 0}, {1.4f, 2.6f, 0}, 0.04f); });
    stick(builder, {-1.4f, 1.65f, 0}, {1.4f, 1.65f, 0}, 0.025f);
    addGarments(site, 2.3f, 1.65f, 0.4f);
    addAwning(site, {0, 2.45f, 0.3f}, {3, 1.2f}, rgb(0xFF8FC0));
    addBoard(site, cell::sign(cell::Sign::Clothes), {0, 2.5f, 0}, 2.9f);
    // Ends at 1.3, where the view box takes over up to 1.7, just above the garments' tops at 1.69.
    block(site.solid(Solid::Wood), around({}, {2.8f, 0.2f}), 0, 1.3f);
    // The garments hang from the rail.
    site.keepViewOut(around({}, {2.8f, 0.5f}), 1.3f, 1.7f);
    groundShade(site, 1.7f);
}

void addBarrier(Site& site) {
    inBays(15, 3, [&](float x, float width) {
        site.shell(cell::Stripes, rgb(0xFF8A24)).box({x, 1, 0}, {width - 0.3f, 0.35f, 0.06f});
        for (const float leg : {-1.1f, 1.1f})
            stick(site.trim(cell::Plain), {x + leg, 0, 0.06f}, {x + leg, 1.2f, 0.06f}, 0.05f);
        // In a bay 3 wide, x + 1.5 is its far edge, so the cones stand at the joints between
        // rails.
        site.at({x + 1.5f, 0, -0.8f}, 0, [&] {
            site.trim(cell::Plain, rgb(0xFF6A1E)).lathe({{0.03f, 0.7f}, {0.2f, 0}}, 6);
        });
    });
    addBoard(site, cell::sign(cell::Sign::Roadworks), {0, 1.2f, 0}, 4.5f);
    // The striped rails under the board.
    site.keepViewOut(around({0, 0.03f}, {15, 0.2f}), 0.8f, 1.2f);
}

void addAwning(Site& site, Vec3 back, Vec2 size, Color colour) {
    inBays(size.x, 2, [&](float x, float width) {
        const Vec3 left = back + Vec3(x - width / 2, 0, 0);
        const Vec3 right = back + Vec3(x + width / 2, 0, 0);
        // The canopy falls by 0.3 of its depth: one 1.2 deep drops 0.36, and the valance hangs
        // another 0.22 below that edge.
        const Vec3 out{0, -size.y * 0.3f, -size.y};
        site.shell(cell::Stripes, colour).quad(left + out, left, right, right + out);
        // The same corners in the opposite order make the underside, which would otherwise be
        // missing when seen from below.
        site.trim(cell::Stripes, colour).quad(right + out, right, left, left + out);
        panel(site.trim(cell::Stripes, colour), (left + right) / 2.0f + out - Vec3(0, 0.22f, 0),
              {width, 0.22f});
    });
    // From the valance's foot up to the wall.
    site.keepViewOut(Plot{{back.x - size.x / 2, back.z - size.y}, {back.x + size.x / 2, back.z}},
                     back.y - size.y * 0.3f - 0.22f, back.y);
}

void addBoard(Site& site, const Cell& sign, Vec3 foot, float width) {
    constexpr float Face = 0.06f;
    // Boards are eight times as wide as high, so the width alone sets the size: 12 wide gives 1.5
    // high.
    const float height = width / 8;
    // Turning the whole frame, instead of mirroring the panel, keeps the lettering readable from
    // both sides. The faces end up 0.12 apart, the depth of the view box.
    for (const float yaw : {0.0f, 180.0f})
        site.at(foot, yaw, [&] { panel(site.shell(sign), {0, 0, -Face}, {width, height}); });
    site.keepViewOut(around({foot.x, foot.z}, {width, 2 * Face}), foot.y, foot.y + height);
}

} // namespace art
