/*
 * Models the whole bicycle in its own space, one moving part after another. The Modeller's methods
 * add shapes to a single builder, and modelBicycle closes a part after each of them, so whatever
 * was added since the last close belongs to that part. The builder's colour stays set until it is
 * changed, so each shape takes the last colour chosen. The coarse model runs through the same
 * parts and leaves out the small ones.
 */
#include "art/vehicles/bicycle_mesh.h"

#include "art/people/fit.h"
#include "art/vehicles/bicycle.h"
#include "art/vehicles/rigid_parts.h"

namespace art {

namespace {

using namespace bicycle;
using namespace fit::bicycle;

constexpr Color Enamel = rgb(0xe8323c);
constexpr Color Trim = rgb(0xfff4dc);
constexpr Color Steel = rgb(0xdfe4ea);
constexpr Color Rubber = rgb(0x26272d);
constexpr Color Leather = rgb(0x6b3d22);

constexpr Vec3 SeatLug{0, 0.72f, -0.145f};
constexpr Vec3 HeadTop{0, 0.9f, 0.45f};
constexpr Vec3 Crown{0, 0.73f, 0.51f};

struct Modeller {
    MeshBuilder b;
    bool fine;

    void tube(std::initializer_list<Vec3> points, float radius) {
        // A triangle drawn in the same circle is narrower than a hexagon, about 1.5 to 1.73 radii
        // against 1.73 to 2, so the coarse tubes are widened to look about as thick.
        if (!fine) radius *= 1.3f;
        // Joins each point to the one before it, so three points give two rods. The list must not
        // be empty, as the loop starts at its second point.
        for (const Vec3* to = points.begin() + 1; to != points.end(); ++to)
            b.rod(*(to - 1), *to, radius, radius, fine ? 6 : 3);
    }

    /// A strip over a wheel, between two angles from straight ahead.
    void mudguard(Vec3 hub, float from, float to) {
        constexpr float Radius = WheelRadius + 0.03f;
        b.color = Trim;
        // The second pass runs across the strip the other way, which turns its faces over, so the
        // thin guard shows from above and from below.
        for (float side : {-1.0f, 1.0f})
            b.surface({2, fine ? 7 : 3}, [&](float u, float v) {
                const float across = (u - 0.5f) * side, angle = glm::radians(std::lerp(from, to, v));
                // An angle of 0 is ahead, 90 is up and 180 is behind. The strip is 0.36 from the
                // hub along its middle and 0.36 - 0.5 * 0.04 = 0.34 at its edges, still outside
                // the tyre's 0.33.
                return hub + Vec3(across * 0.085f, 0, 0) +
                       Vec3(0, std::sin(angle), std::cos(angle)) * (Radius - std::abs(across) * 0.04f);
            });
    }

    void frame() {
        b.color = Enamel;
        tube({SeatLug, Crank, Crown + Vec3(0, 0.02f, 0)}, 0.025f);
        tube({SeatLug - Vec3(0, 0.03f, 0), {0, 0.79f, 0.14f}, HeadTop - Vec3(0, 0.04f, -0.01f)}, 0.021f);
        b.onBothSides([&] {
            tube({SeatLug, RearHub + Vec3(0.06f, 0, 0), Crank + Vec3(0.03f, 0, 0)}, 0.012f);
        });
        b.color = Trim;
        tube({HeadTop, Crown}, 0.03f);
        mudguard(RearHub, 35, 170);
        b.color = Steel;
        tube({SeatLug, SaddleTop - Vec3(0, 0.04f, 0)}, 0.014f);
        if (!fine) return;
        b.color = Trim;
        tube({glm::mix(Crank, Crown, 0.4f), glm::mix(Crank, Crown, 0.62f)}, 0.027f);
        carrier();
        b.color = Rubber;
        // The two runs of the chain. They belong to the frame and stay still while the crank
        // turns; at the front they start 0.09 above and below the axle, just within the
        // chainring's radius of 0.095.
        for (float side : {-1.0f, 1.0f})
            b.rod(Crank + Vec3(0.06f, side * 0.09f, 0), RearHub + Vec3(0.05f, side * 0.04f, 0), 0.007f,
                  0.007f, 3);
    }

    void carrier() {
        constexpr float Deck = 0.73f;
        b.color = Steel;
        b.onBothSides([&] {
            tube({SeatLug, {0.065f, Deck, -0.3f}, {0.065f, Deck, -0.72f}, {0, Deck, -0.75f}}, 0.008f);
            tube({{0.065f, Deck, -0.62f}, RearHub + Vec3(0.065f, 0, 0)}, 0.007f);
        });
        b.color = rgb(0xff2a1c);
        b.box({0, Deck - 0.035f, -0.755f}, {0.09f, 0.05f, 0.02f});
    }

    void saddle() {
        b.color = Leather;
        // Its top comes to 0.04 - 0.035 = 0.005 above SaddleTop, so the visible seat agrees with
        // the point the saddle object is placed at.
        b.ellipsoid(SaddleTop + Vec3(0, -0.035f, -0.04f), {0.1f, 0.04f, 0.085f}, fine ? 8 : 5, 4);
        if (fine) b.ellipsoid(SaddleTop + Vec3(0, -0.03f, 0.04f), {0.042f, 0.03f, 0.125f}, 6, 4);
    }

    void fork() {
        const Vec3 bend{0.13f, Grip.y, Stem.z}, gripStart{0.2f, Grip.y, Grip.z + 0.03f};
        b.color = Steel;
        tube({HeadTop, Stem}, 0.016f);
        b.onBothSides([&] {
            // Set inside the callable, so that each run starts from the enamel and not from the
            // leather that ends it.
            b.color = Enamel;
            tube({Crown,
                  Crown + Vec3(0.05f, -0.04f, 0.01f),
                  {0.055f, 0.45f, 0.59f},
                  FrontHub + Vec3(0.055f, 0, 0)},
                 0.015f);
            b.color = Steel;
            tube({Stem, bend, gripStart}, 0.013f);
            b.color = Leather;
            // The far end mirrors the near one through Grip, which keeps Grip at the middle of the
            // handle however the start is moved.
            tube({gripStart, 2.0f * Grip - gripStart}, 0.019f);
        });
        mudguard(FrontHub, 50, 175);
        if (!fine) return;
        b.color = Steel;
        b.rod({0, 0.88f, 0.49f}, {0, 0.88f, 0.58f}, 0.025f, 0.052f, 8);
        b.color = rgb(0xfffbe0);
        b.ellipsoid({0, 0.88f, 0.58f}, {0.046f, 0.046f, 0.02f}, 8, 3);
    }

    void wheel(Vec3 hub) {
        constexpr int Spokes = 16;
        constexpr float Tyre = 0.028f, Rim = WheelRadius - 2 * Tyre;
        // Rings are built around y, and this turn lays that axis along the axle.
        b.within({hub, euler(0, 0, 90)}, [&] {
            b.color = Rubber;
            // The ring's radius of 0.302 and the tube's 0.028 add up to WheelRadius, so a hub at
            // that height rests the tyre on the ground.
            b.torus(WheelRadius - Tyre, Tyre, fine ? 22 : 10, fine ? 5 : 3);
            if (!fine) return;
            b.color = Trim;
            b.torus(Rim, 0.02f, 22, 3);
            b.color = Steel;
            b.rod({0, -0.06f, 0}, {0, 0.06f, 0}, 0.022f);
            for (int i = 0; i < Spokes; ++i) {
                const Vec3 out = euler(0, 360.0f * i / Spokes, 0) * axis::Forward;
                // Spokes leave the hub by turns 0.03 to one side and 0.03 to the other, 22.5
                // degrees apart, and meet the rim in its middle plane.
                b.rod({0, i % 2 == 0 ? 0.03f : -0.03f, 0}, out * Rim, 0.004f, 0.004f, 3);
            }
            b.color = rgb(0xffa31a);
            b.box({0, 0, 0.19f}, {0.08f, 0.015f, 0.03f});
        });
    }

    void crank() {
        b.color = Steel;
        // A negative side flips the arm's height as well as its x, so the right arm points up and
        // the left one down. This is the pose of angle 0 in Pedals.
        for (float side : {-1.0f, 1.0f})
            tube({Crank, Crank + Vec3(side * 0.08f, 0, 0), Crank + side * Vec3(0.09f, CrankRadius, 0)},
                 0.012f);
        if (fine) b.rod(Crank + Vec3(0.055f, 0, 0), Crank + Vec3(0.065f, 0, 0), 0.095f, 0.095f, 12);
    }

    void pedal(float side) {
        b.color = Rubber;
        // The same place as the pedal objects have in addBicycle; a change to one needs the same
        // change to the other.
        b.box(Crank + side * Vec3(PedalOffset, CrankRadius, 0), {0.1f, 0.022f, 0.075f});
    }
};

} // namespace

MeshRef modelBicycle(bool fine) {
    Modeller m{.fine = fine};
    // Parts are closed in the order of BicyclePart, which the list of objects in addBicycle
    // follows too. A new part must be added at the same place in all three.
    m.frame();
    closePart(m.b, BicyclePart::Frame);
    m.saddle();
    closePart(m.b, BicyclePart::Saddle);
    m.fork();
    closePart(m.b, BicyclePart::Fork);
    m.wheel(RearHub);
    closePart(m.b, BicyclePart::RearWheel);
    m.wheel(FrontHub);
    closePart(m.b, BicyclePart::FrontWheel);
    m.crank();
    closePart(m.b, BicyclePart::Crank);
    m.pedal(1);
    closePart(m.b, BicyclePart::RightPedal);
    m.pedal(-1);
    closePart(m.b, BicyclePart::LeftPedal);
    return m.b.finish();
}

} // namespace art
