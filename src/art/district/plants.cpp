/*
 * Grows plants at the origin of the site's frame, out of a few textured sheets and tubes. A tree
 * or palm first fits its height to the headroom and gives up, before it adds any mesh, if it is
 * too low or too near a reserved place; the other plants grow regardless. What is seen goes in
 * first, then a wall for a trunk or hedge and view-only boxes for leaves. Sizes and colours come
 * from the site's one random sequence, so an added or moved draw changes whatever is modelled
 * afterwards.
 */
#include "art/district/plants.h"

#include "art/district/shapes.h"

namespace art {
namespace {

// As long as `Blossoms`, because one conditional chooses between the two arrays and so needs them
// to be of one type.
constexpr std::array Greens{rgb(0x5DB23E), rgb(0x7CC242), rgb(0x3F9E4A), rgb(0x93C83E)};
constexpr std::array Blossoms{rgb(0xFFD52E), rgb(0xFF86BE), rgb(0xFF6A3C), rgb(0xB98AF0)};
constexpr Color BarkBrown = rgb(0x8A6446);
/// Trees keep this far from every reserved place.
constexpr float Elbowroom = 3;

/// Sprays of leaves over an ellipsoid, lit as one round mass and darker underneath.
void crown(MeshBuilder& builder, Random& random, Vec3 centre, Vec3 radii, int sprays, float spraySize) {
    // Turning by this much from spray to spray keeps them from lining up in columns.
    constexpr float GoldenAngle = 137.5f;
    // Kept aside, since the builder's own colour is overwritten at every corner below.
    const Color colour = builder.color;
    for (int i = 0; i < sprays; ++i) {
        // Runs from the top down to about -0.7, leaving the very bottom bare: 17 sprays go from
        // 0.95 to -0.65. The square root below then keeps `out` at length 1.
        const float rise = 1 - 1.7f * (float(i) + 0.5f) / float(sprays);
        const Vec3 out = bearing(float(i) * GoldenAngle) * std::sqrt(1 - rise * rise) + axis::Up * rise;
        const Pose spray{centre + out * radii * random.real(0.6f, 0.85f),
                         lookRotation(-out) *
                             euler(random.real(-35, 35), random.real(-35, 35), random.real(0, 360))};
        const float tone = random.real(0.92f, 1.08f);
        std::uint32_t last = 0;
        for (const Vec2 corner : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
            const Vec3 point = spray * (Vec3(corner.x - 0.5f, 0.5f - corner.y, 0) * spraySize);
            // The normal comes from the place in the crown, not from the flat sheet, which is what
            // makes separate sheets shade as one ball. The tone follows the same vector: 1.08 at
            // the top, where `away.y` is 1, and 0.75 at -0.65.
            const Vec3 away = (point - centre) / radii;
            builder.color = shade(colour, tone * (0.88f + 0.2f * away.y));
            last = builder.vertex(point, away + axis::Up * 0.7f, corner);
        }
        // The four corners were added in a row, so `last - 3` is the first of them.
        builder.face(last - 3, last - 2, last - 1);
        builder.face(last - 3, last - 1, last);
    }
}

/// A box round a mass of leaves, and down to `foot`, which the view stays out of.
void massOfLeaves(Site& site, Vec3 centre, Vec3 radii, float foot) {
    // The sprays stand out past the radii, about this much.
    constexpr float Spread = 1.1f;
    // `around` wants whole sizes, hence the doubled radii.
    site.keepViewOut(around(Vec2(centre.x, centre.z), Vec2(radii.x, radii.z) * 2.0f * Spread),
                     std::min(foot, centre.y - radii.y * Spread), centre.y + radii.y * Spread);
}

// The spine climbs by `rise` and droops with the square of `u`, so it is highest at `u = rise /
// 1.5`. A rise of 0.25 ends half a length below the root, and one of 1.09 ends 0.34 above it.
void frond(MeshBuilder& builder, Vec3 root, float yaw, float rise, float length) {
    const Vec3 out = bearing(yaw);
    const Vec3 across = bearing(yaw - 90);
    builder.surface({3, 1}, [&](float u, float v) {
        const Vec3 spine = out * u + axis::Up * (rise * u - 0.75f * u * u);
        return root + (spine + across * (0.5f - v) * 0.42f) * length;
    });
}

} // namespace

void addTree(Site& site, float height) {
    // Drawn before the test, so even a tree that is left out uses up one random number.
    height = std::min(height * site.random.real(0.9f, 1.2f), site.headroom(1.5f) + 1.2f);
    if (height < 4 || !site.isFree(Elbowroom)) return;
    const Color colour = site.random.pick(site.random.chance(0.27f) ? Blossoms : Greens);
    // The crown spans 0.43 to 1.01 of the height. A tree of 5 has its crown's centre at 3.6 and
    // its fork at 1.8, and the trunk runs on to 2.88, inside the leaves.
    const Vec3 radii{height * 0.5f, height * 0.29f, height * 0.5f};
    const Vec3 centre{0, height * 0.72f, 0};
    const float fork = height * 0.36f;
    const float girth = height * 0.036f;
    site.shell(cell::Bark, BarkBrown).lathe({{girth * 0.8f, centre.y * 0.8f}, {girth * 1.15f, 0}}, 5);
    // Whitewashed against ants.
    site.trim(cell::Bark, rgb(0xF4F0E6)).lathe({{girth * 1.12f, 1}, {girth * 1.3f, 0}}, 5);
    for (const float yaw : {20.0f, 140.0f, 260.0f})
        stick(site.trim(cell::Bark, BarkBrown), {0, fork, 0}, centre + bearing(yaw) * radii * 0.55f,
              girth / 2, 3);
    crown(site.leaves(cutout::Leaves, colour), site.random, centre, radii, 17, height * 0.55f);
    // Solid only up to the fork; above that, leaves and boughs keep out the view but stop nobody.
    block(site.solid(Solid::Wall), Plot{}.grown(girth), 0, fork);
    // The boughs too, from the fork up.
    massOfLeaves(site, centre, radii, fork);
    groundShade(site, height * 0.45f);
}

void addPalm(Site& site) {
    const float height = std::min(site.random.real(7, 10), site.headroom(0.5f));
    if (height < 4.2f || !site.isFree(Elbowroom)) return;
    // The trunk bends with the square of the height, so halfway up it has gone only a quarter of
    // this way. Two straight lengths, one for each `part`, make the bend.
    const Vec3 lean = bearing(site.random.real(0, 360)) * height * 0.07f;
    const Vec3 top = lean + axis::Up * height;
    for (const float part : {0.0f, 0.5f}) {
        site.shell(cell::Bark, rgb(0xC4AC8C)).surface({5, 1}, [&](float u, float v) {
            const float up = part + (1 - v) / 2;
            return lean * up * up + axis::Up * height * up + bearing(-360 * u) * (0.22f - 0.1f * up);
        });
    }
    // Steps of 33 degrees bring eleven fronds almost full circle, while the rise cycles through
    // 0.25, 0.67 and 1.09 so that neighbours differ. Higher ones are brighter.
    for (int i = 0; i < 11; ++i) {
        const float rise = 0.25f + 0.42f * float(i % 3);
        frond(site.leaves(cutout::Frond, shade(rgb(0x58B040), 0.8f + 0.3f * rise)), top, float(i) * 33, rise,
              3.1f);
    }
    block(site.solid(Solid::Wall), Plot{}.grown(0.2f), 0, height / 2);
    // The upper trunk leans from a quarter of the lean at half its height to all of it at the top, and the
    // fronds spread round its top.
    const Vec2 leant(lean.x, lean.z);
    // The lean may be negative on either axis, so the corners have to be sorted. The margin of
    // 0.18 covers the trunk's radius at half height, 0.17.
    const Plot upper{glm::min(leant / 4.0f, leant), glm::max(leant / 4.0f, leant)};
    site.keepViewOut(upper.grown(0.18f), height / 2, height);
    massOfLeaves(site, top, {2.6f, 0.9f, 2.6f}, top.y);
    groundShade(site, 1.3f);
}

void addBush(Site& site, float radius) {
    const Color colour = site.random.pick(site.random.chance(0.25f) ? Blossoms : Greens);
    crown(site.leaves(cutout::Leaves, colour), site.random, {0, radius * 0.55f, 0}, Vec3(radius * 0.75f), 7,
          radius * 1.4f);
    // There is no solid to go with it, so a bush can be walked through.
    massOfLeaves(site, {0, radius * 0.55f, 0}, Vec3(radius * 0.75f), radius * 0.55f);
}

void addTuft(Site& site, bool inFlower) {
    MeshBuilder& builder =
        inFlower ? site.smallLeaves(cutout::Flowers) : site.smallLeaves(cutout::Grass, rgb(0x8CC84A));
    // Two crossed sheets show some width from every side. A quarter turn brings the pair back onto
    // itself, so `turn` need not go past 90.
    const float size = site.random.real(0.5f, 0.8f);
    const float turn = site.random.real(0, 90);
    // The builder already holds other plants of this chunk; only the vertices from here on get the
    // new normals.
    const std::size_t first = builder.mesh().vertices.size();
    for (const float yaw : {turn, turn + 90})
        builder.within({{}, euler(0, yaw, 0)}, [&] { panel(builder, {0, -0.04f, 0}, {size * 1.2f, size}); });
    // Lit like the ground that it grows from.
    for (Vertex& vertex : std::span(builder.mesh().vertices).subspan(first)) vertex.normal = axis::Up;
}

void addHedge(Site& site, const Plot& plot) {
    constexpr float Height = 0.8f;
    const int along = plot.size().x > plot.size().y ? 0 : 1;
    // Split along the longer side so that the texture repeats instead of stretching: a hedge 5
    // long gets two bays of 2.5. The solid below is one box for them all.
    inBays(plot.size()[along], 2.2f, [&](float middle, float width) {
        Vec2 centre = plot.centre();
        Vec2 size = plot.size();
        centre[along] += middle;
        size[along] = width;
        block(site.shell(cell::Hedge, Greens[0]), around(centre, size), 0, Height);
    });
    block(site.solid(Solid::Wall), plot, 0, Height);
    groundShade(site, plot, 0.6f);
}

} // namespace art
