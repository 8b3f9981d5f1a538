/*
 * Models the props from boxes, bars, ellipsoids and cut-out sheets, in the site's current frame.
 * The chest comes in parts that must fit: body and coins are placed from the ground under its
 * middle, the lid from its hinge, and all three rely on the same size and `ChestHinge`. Birds are
 * built about one unit long and scaled to `Birds::length` when placed. Calls for the same kind of
 * mesh in one place return the same builder, so a part has to be finished before the next colour
 * is asked for.
 */
#include "art/district/props.h"

#include "art/district/furniture.h"
#include "art/district/shapes.h"

namespace art {
namespace {

constexpr Color Timber = rgb(0xC98A4E);
constexpr Color ChestWood = rgb(0xB8602E);
constexpr Color Gold = rgb(0xFFCB2E);
constexpr Plot Chest = around({}, {0.95f, 0.6f});

// Faces +z with its feet at height 0. Without stilts the beak ends at 0.56 and the tail near
// -0.45, about one unit in all, which the scaling by `length` counts on. Stilts of 0.5 put the
// hips at 0.75 and the head at 1.35.
void standingBird(MeshBuilder& builder, const Birds& birds) {
    const float legs = 0.25f + birds.stilts;
    const Vec3 head{0, legs + 0.3f + birds.stilts * 0.6f, 0.36f};
    builder.color = birds.plumage;
    builder.within({{0, legs, 0}, euler(-22, 0, 0)}, [&] {
        builder.ellipsoid({}, {0.2f, 0.19f, 0.48f}, 5, 3);
    });
    stick(builder, {0, legs, 0.25f}, head, 0.07f, 3);
    builder.ellipsoid(head, Vec3(0.12f), 4, 2);
    builder.color = rgb(0xF2A030);
    stick(builder, head, head + Vec3(0, -0.04f, 0.2f + birds.stilts / 5), 0.025f, 3);
    builder.onBothSides([&] { stick(builder, {0.07f, 0, 0}, {0.07f, legs, 0}, 0.018f, 3); });
}

void flyingBird(MeshBuilder& builder, float wingLift) {
    // Wings are seen from above and from below, so each triangle goes in with both windings.
    const auto sheet = [&](Vec3 a, Vec3 b, Vec3 c) {
        builder.triangle(a, b, c);
        builder.triangle(a, c, b);
    };
    builder.ellipsoid({}, {0.13f, 0.12f, 0.5f}, 4, 2);
    builder.onBothSides([&] {
        // The tip has 0.8 of the elbow's lift, so a wing raised by 0.4 bends down again to 0.32.
        const Vec3 elbow{0.55f, wingLift, 0.25f};
        sheet({0, 0, 0.22f}, elbow, {0, 0, -0.2f});
        sheet(elbow, {1.1f, wingLift * 0.8f, -0.2f}, {0.25f, wingLift / 2, -0.05f});
    });
}

} // namespace

void modelKiteStall(Site& site) {
    constexpr Plot Counter = around({}, {3.4f, 0.7f});
    // Needs no top, as the wider slab laid on it hides the inside.
    sides(site.shell(cell::Stripes, rgb(0xFFD24A)), Counter, 0, 0.92f);
    block(site.shell(cell::Wood, Timber), Counter.grown(0.08f), 0.92f, 1);
    for (const float x : {-1.8f, 1.8f})
        for (const float z : {-0.3f, 1.9f})
            stick(site.shell(cell::Plain, Timber), {x, 0, z}, {x, 2.6f, z}, 0.05f);
    // Two awnings back to back. They meet at 0.8, midway between the posts at -0.3 and 1.9.
    for (const float yaw : {0.0f, 180.0f})
        site.at({0, 0, 0.8f}, yaw, [&] { addAwning(site, {0, 2.95f, 0}, {4, 1.5f}, rgb(0xF2554A)); });
    addBoard(site, cell::sign(cell::Sign::KiteStall), {0, 2.55f, -0.7f}, 3.8f);
    // Counts on through all the kites below, so that each takes the design after the last one's
    // and starts over at `KiteCount`.
    int design = 0;
    const auto kite = [&](Vec3 foot, float size) {
        panel(site.leaves(cutout::Kite.next(design++ % cutout::KiteCount)), foot, Vec2(size));
    };
    // Two rows of four: 3.4 divides into four bays of 0.85.
    for (const float y : {0.5f, 1.5f}) inBays(3.4f, 0.85f, [&](float x, float) { kite({x, y, 1.9f}, 1); });
    for (const float x : {-1.85f, 1.85f}) kite({x, 1.2f, -0.4f}, 1.1f);
    kite({0, 3, -0.6f}, 1.5f);
    for (const float x : {-1.4f, -1.15f, 1.2f, 1.45f})
        site.trim(cell::Plain, site.random.pick(FestiveColours)).rod({x, 1, 0}, {x, 1.2f, 0}, 0.08f);
}

void modelShopDoor(Site& site) {
    site.shell(cell::Door.next(1), rgb(0x3C9AF0)).box({0, 1.3f, 0}, {1.2f, 2.6f, 0.06f});
}

void modelKiteMobile(Site& site) {
    for (int i = 0; i < 3; ++i) {
        site.at({}, float(i) * 120, [&] {
            // Each kite hangs 0.1 lower than the one before. The first has its top at -0.25 and
            // its thread runs on to -0.32, so no gap shows between them; change both heights
            // together.
            panel(site.leaves(cutout::Kite.next(i)), {0, -0.95f - 0.1f * float(i), 0.35f}, Vec2(0.7f));
            site.leaves(cutout::Garment.next(2))
                .quad({0, -0.32f - 0.1f * float(i), 0.35f}, {}, {0.012f, 0, 0},
                      {0.012f, -0.32f - 0.1f * float(i), 0.35f});
        });
    }
}

void modelFairyLights(Site& site) {
    for (int lamp = 0; lamp < 48; ++lamp) {
        // Falls to 0 at every sixth lamp, which makes eight swags of 45 degrees. A swag's ends are
        // 4.6 out and 3.25 up, and its middle lamp is 4.3 out and 2.85 up.
        const float sag = std::abs(std::sin(Pi * float(lamp) / 6));
        site.shell(cell::Plain, FestiveColours[lamp % 7])
            .ellipsoid(bearing(float(lamp) * 7.5f) * (4.6f - 0.3f * sag) + axis::Up * (3.25f - 0.4f * sag),
                       Vec3(0.1f), 4, 2);
    }
}

void modelChest(Site& site) {
    sides(site.shell(cell::Wood, ChestWood), Chest, 0, ChestHinge.y);
    // A dark floor just under the rim stands in for the hollow inside.
    mat(site.shell(cell::Plain, rgb(0x4A2414)), Chest, ChestHinge.y - 0.02f);
    // This is the builder that the wood went into, now set to gold. Another call to `shell` before
    // the last brass part would change its colour.
    MeshBuilder& brass = site.shell(cell::Plain, Gold);
    // Bands and hoops stand out from the wood by 0.015 and 0.0125, so that no two faces share a
    // plane and flicker.
    for (const float y : {0.0f, ChestHinge.y - 0.06f}) sides(brass, Chest.grown(0.015f), y, y + 0.06f);
    for (const float x : {-0.3f, 0.3f}) sides(brass, around({x, 0}, {0.09f, 0.625f}), 0, ChestHinge.y);
    brass.box({0, 0.4f, -0.31f}, {0.15f, 0.18f, 0.05f});
}

void modelChestLid(Site& site) {
    // Half a tube, turned on its side so that its length runs along x. The radius of 0.3 is half
    // the chest's depth, and the hoops stand out by 0.015.
    const auto barrel = [](MeshBuilder& builder, float x, float width, float radius) {
        builder.within({{x, 0, -0.3f}, euler(0, 0, 90)}, [&] {
            builder.surface({6, 1}, [&](float u, float v) {
                return bearing(180 - 180 * u) * radius + axis::Up * width * (0.5f - v);
            });
        });
    };
    barrel(site.shell(cell::Wood, ChestWood), 0, 0.95f, 0.3f);
    for (const float x : {-0.3f, 0.3f}) barrel(site.shell(cell::Plain, Gold), x, 0.09f, 0.315f);
    MeshBuilder& ends = site.shell(cell::Wood, shade(ChestWood, 0.85f));
    ends.box({0, 0.01f, -0.3f}, {0.95f, 0.02f, 0.6f});
    ends.onBothSides([&] {
        // Points on the half circle that closes an end, from z = 0 over the top to -0.6. Six steps
        // of 30 degrees match the barrel's six faces, so the edges meet.
        const auto rim = [](int step) {
            return Vec3(0.475f, bearing(float(step) * 30).x * 0.3f,
                        bearing(float(step) * 30).z * 0.3f - 0.3f);
        };
        for (int step = 0; step < 6; ++step) ends.triangle({0.475f, 0, -0.3f}, rim(step + 1), rim(step));
    });
}

void modelTreasure(Site& site) {
    // Centred just below the dark floor at 0.48, so only the upper part of the heap shows, up to
    // 0.6.
    site.shell(cell::Fruit, Gold).ellipsoid({0, ChestHinge.y - 0.03f, 0}, {0.45f, 0.13f, 0.28f}, 8, 4);
}

void modelCash(Site& site) {
    for (const float fan : {-1.0f, 0.0f, 1.0f}) {
        // The small shift in z keeps the notes, each 0.008 thick, from cutting through one
        // another.
        site.at({{0, 0, fan * 0.02f}, euler(0, 0, fan * 24)}, [&] {
            site.shell(cell::Plain, rgb(0x4CCB5F)).box({0, 0.18f, 0}, {0.19f, 0.4f, 0.008f});
            // Its radius of 0.008 is twice half the note's thickness, so it shows on both faces.
            site.shell(cell::Plain, rgb(0xDFF7C8)).ellipsoid({0, 0.22f, 0}, {0.06f, 0.08f, 0.008f}, 4, 6);
        });
    }
}

void modelStandingBirds(Site& site, const Birds& birds) {
    MeshBuilder& builder = site.shell(cell::Plain);
    for (int i = 0; i < birds.count; ++i) {
        // Turning by 137 degrees spreads the birds round, and none stands nearer the middle than
        // 0.3 of the radius.
        const Pose pose{bearing(float(i) * 137) * birds.radius * site.random.real(0.3f, 1),
                        euler(0, site.random.real(0, 360), 0)};
        builder.within(
            pose, [&] { standingBird(builder, birds); }, Vec3(birds.length));
    }
}

void modelFlyingBirds(Site& site, const Birds& birds) {
    MeshBuilder& builder = site.shell(cell::Plain, birds.plumage);
    for (int i = 0; i < birds.count; ++i) {
        // Kept within 100 degrees, so that they circle as one flock. Adding 90 to the yaw points
        // each bird along the circle, and the -14 banks it.
        const float yaw = site.random.real(0, 100);
        const Vec3 place =
            (bearing(yaw) * site.random.real(0.75f, 1.2f) + axis::Up * site.random.real(0, 0.25f)) *
            birds.radius;
        builder.within(
            {place, euler(0, yaw + 90, -14)}, [&] { flyingBird(builder, site.random.real(0.05f, 0.4f)); },
            Vec3(birds.length));
    }
}

} // namespace art
