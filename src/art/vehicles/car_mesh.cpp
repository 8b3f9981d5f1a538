/*
 * Builds the car's meshes from tables of widths and heights along its length. The tables become
 * cross-sections of the right half, loft stretches a skin over them, and mirroring gives the left
 * half. Texture coordinates are projected from the point's own position, so the shapes here and
 * the drawings on the sheet must agree in metres. The builder's colour and texture area stay set
 * between calls, and plain or drawn switches them before the shapes that need it. modelCar closes
 * its parts in the order of CarPart.
 */
#include "art/vehicles/car_mesh.h"

#include "art/people/fit.h"
#include "art/vehicles/car.h"
#include "art/vehicles/car_sheet.h"
#include "art/vehicles/rigid_parts.h"

#include <algorithm>
#include <array>

namespace art {

namespace {

constexpr Color Rubber = rgb(0x24252b);
constexpr Color Chrome = rgb(0xdfe4ea);
constexpr Color Upholstery = rgb(0x7a4a34);

constexpr float Nose = 1.84f;
constexpr float Sill = 0.22f;
constexpr float Waist = 0.94f;
constexpr float ArchRadius = 0.37f;
constexpr float CabinBack = -1.72f;
constexpr float CabinFront = 0.88f;

/// A cross-section of the right half, from the bottom round to the top.
using Section = std::vector<Vec3>;
using Projection = Vec2 (*)(Vec3);

/// The body's half width and height at a place along it.
struct Station {
    float z, halfWidth, top;
};

// Must ascend in z without repeats, since bodyAt divides by the distance between neighbours. The
// stations at -1.17 and 1.17 stand over the axles, and bodySections counts on them.
constexpr std::array<Station, 9> BodyLines{{
    {-Nose, 0.72f, 0.82f},
    {-1.8f, 0.78f, 0.9f},
    {CabinBack, 0.81f, Waist},
    {-1.17f, 0.84f, Waist},
    {CabinFront, 0.84f, Waist},
    {1.17f, 0.84f, 0.91f},
    {1.6f, 0.82f, 0.85f},
    {1.78f, 0.79f, 0.8f},
    {Nose, 0.73f, 0.74f},
}};

constexpr std::array<Station, 7> CabinLines{{
    {CabinBack, 0.69f, Waist + 0.005f},
    {-1.27f, 0.72f, 1.41f},
    {-1.08f, 0.72f, 1.475f},
    {-0.4f, 0.72f, 1.5f},
    {0.12f, 0.72f, 1.475f},
    {0.32f, 0.72f, 1.41f},
    {CabinFront, 0.72f, Waist + 0.005f},
}};

// Blends the two stations around z. At 1.025, halfway from 0.88 to 1.17, the top is halfway from
// 0.94 to 0.91, which is 0.925. The search stops short of the last station, so a z beyond it still
// gets a valid pair.
Station bodyAt(float z) {
    const auto* next =
        std::find_if(BodyLines.begin() + 1, BodyLines.end() - 1, [&](Station s) { return s.z >= z; });
    const Station &a = *(next - 1), &b = *next;
    const float t = (z - a.z) / (b.z - a.z);
    return {z, std::lerp(a.halfWidth, b.halfWidth, t), std::lerp(a.top, b.top, t)};
}

Section bodySection(float z) {
    const auto [at, width, top] = bodyAt(z);
    // The axles lie at equal distances from the middle, so one measure serves both arches.
    const float fromAxle = std::abs(std::abs(z) - car::FrontWheel.z);
    const float arch =
        car::WheelRadius + std::sqrt(std::max(ArchRadius * ArchRadius - fromAxle * fromAxle, 0.0f));
    // Over an axle the edge rises to 0.31 + 0.37 = 0.68. Elsewhere it is the sill, which climbs
    // towards the ends: at 1.84 it is 0.22 + 0.29 / 4, about 0.29. The small margin keeps rounding
    // from treating the very ends of an arch as part of it, so these stay at the sill.
    const float bottom =
        fromAxle < ArchRadius - 0.001f ? arch : Sill + std::max(std::abs(z) - 1.55f, 0.0f) / 4;
    const float crease = std::min(0.7f, top - 0.12f);
    return {{width - (crease - bottom) / 10, bottom, z},
            {width, crease, z},
            {width - 0.03f, std::lerp(crease, top, 0.7f), z},
            {width - 0.12f, top, z},
            {width / 2, top + 0.03f, z},
            {0, top + 0.04f, z}};
}

Section cabinSection(const Station& station) {
    const auto [z, width, top] = station;
    // The sides lean in by a fifth of the height: at a top of 1.5 the rise is 0.56 and the eaves
    // are 0.72 - 0.112 = 0.608. At both ends the rise is only 0.005, which brings the windscreen
    // and rear window down to the waist.
    const float rise = top - Waist;
    const float eaves = width - rise * 0.2f;
    // Starts 0.01 below the waist, so that the cabin sinks into the body and leaves no gap.
    return {{width + 0.005f, Waist - 0.01f, z},
            {eaves + rise * 0.03f, top - rise * 0.1f, z},
            {eaves - 0.06f, top, z},
            {eaves / 2, top + 0.03f, z},
            {0, top + 0.04f, z}};
}

/// A smooth skin over the sections. The strips below point `shoulder` show the side view, the rest the top.
void loft(MeshBuilder& b, const std::vector<Section>& sections, std::size_t shoulder) {
    // Every section needs the same number of points, at least two, and the sections must ascend in
    // z. Reversing them would turn both the faces and the normals inwards.
    const std::size_t last = sections.size() - 1, crown = sections.front().size() - 1;
    const auto corner = [&](std::size_t row, std::size_t k, Projection project) {
        const Vec3 point = sections[row][k];
        // The normal comes from the neighbours on either side of the point, around the section and
        // along the car. At the borders the point stands in for the neighbour it lacks.
        const Vec3 round = sections[row][std::min(k + 1, crown)] - sections[row][k > 0 ? k - 1 : 0];
        // The lowest points rise over the wheels, which must not bend the panel's light.
        const std::size_t line = std::max<std::size_t>(k, 1);
        const Vec3 along = sections[std::min(row + 1, last)][line] - sections[row > 0 ? row - 1 : 0][line];
        // The lowest point gets a fixed normal: slightly upwards where the side leans in above it,
        // as on the cabin, and slightly downwards where it bulges out, as on the body.
        Vec3 normal =
            k == 0 ? Vec3(1, sections[row][1].x < point.x ? 0.2f : -0.25f, 0) : glm::cross(round, along);
        // The crown lies on the mirror plane. Without a sideways part its normal matches that of
        // the other half, and no seam shows along the roof.
        if (k == crown) normal.x = 0;
        return b.vertex(point, glm::normalize(normal), project(point));
    };
    for (std::size_t k = 0; k < crown; ++k) {
        const Projection project = k < shoulder ? sheet::fromSide : sheet::fromAbove;
        // Corners are shared along a strip but made again for the next one, because the points on
        // the shoulder need a side projection below and a top projection above. Their normals are
        // equal, so the shading stays smooth.
        auto low = corner(0, k, project), high = corner(0, k + 1, project);
        for (std::size_t row = 1; row <= last; ++row) {
            const auto nextLow = corner(row, k, project), nextHigh = corner(row, k + 1, project);
            b.face(low, high, nextHigh);
            b.face(low, nextHigh, nextLow);
            low = nextLow;
            high = nextHigh;
        }
    }
}

void endPanel(MeshBuilder& b, const Section& section) {
    const float z = section.front().z;
    const auto corner = [&](Vec3 point) {
        // Normals spread out from a point at a height of 0.3 in the middle of the car, which makes
        // the flat end look rounded.
        return b.vertex(point, glm::normalize(Vec3(point.x, point.y - 0.3f, z)), sheet::fromEnd(point));
    };
    const auto hub = corner({0, section.front().y, z});
    for (std::size_t k = 0; k + 1 < section.size(); ++k) {
        const auto one = corner(section[k]), two = corner(section[k + 1]);
        // The section runs the same way round at both ends, so the order of corners is swapped at
        // the back to face it outwards.
        z > 0 ? b.face(hub, one, two) : b.face(hub, two, one);
    }
}

void plain(MeshBuilder& b, Color color, Vec2 patch = sheet::White) {
    b.color = color;
    // An area of no size: each vertex reads the same spot of the sheet, and the vertex colour is
    // multiplied onto it. On the white patch that leaves the colour as given, on the paint patch
    // white takes on the car's paint.
    b.uv = {patch / sheet::Size, patch / sheet::Size};
}

void drawn(MeshBuilder& b, UvRect part = {}) {
    b.color = color::White;
    b.uv = part;
}

std::vector<Section> bodySections(CarDetail detail) {
    std::vector<float> places;
    for (const Station& station : BodyLines) places.push_back(station.z);
    const int archSides = detail == CarDetail::Near ? 8 : 4;
    // Adds sections where the arches curve: 8 for each axle when near, 4 at middle distance and
    // none when far. The middle one is left out because BodyLines already has a station there, and
    // a repeat would give a strip of no width.
    for (float axle : {car::FrontWheel.z, car::RearWheel.z})
        for (int i = 0; i <= archSides && detail != CarDetail::Far; ++i)
            if (2 * i != archSides) places.push_back(axle + ArchRadius * std::cos(Pi * i / archSides));
    std::ranges::sort(places);

    std::vector<Section> sections;
    for (float z : places) {
        Section& section = sections.emplace_back(bodySection(z));
        // Without sections around the arches, the raised edge at each axle would stretch into a
        // long wedge, so the far body gets a straight sill.
        if (detail == CarDetail::Far) section.front().y = Sill;
        // Keeps four of the six points. Half the size, which shell passes as the shoulder, is the
        // same point either way: index 3 of six, or index 2 of four, which was index 3.
        if (detail != CarDetail::Near) section = {section[0], section[1], section[3], section[5]};
    }
    return sections;
}

void cabin(MeshBuilder& b) {
    std::vector<Section> sections;
    for (const Station& station : CabinLines) sections.push_back(cabinSection(station));
    loft(b, sections, 2);
}

void shell(MeshBuilder& b, CarDetail detail) {
    const auto sections = bodySections(detail);
    drawn(b);
    loft(b, sections, sections.front().size() / 2);
    endPanel(b, sections.front());
    endPanel(b, sections.back());
    cabin(b);
}

void bumper(MeshBuilder& b, float side) {
    constexpr float Height = 0.39f, Thickness = 0.06f;
    const Vec3 corner{0.7f, Height, side * (Nose + 0.02f)};
    plain(b, Chrome);
    b.rod({0, Height, side * (Nose + 0.04f)}, corner, Thickness);
    b.rod(corner, {0.81f, Height, side * 1.6f}, Thickness, 0.04f, 6);
    // Rounds off the joint where the two rods meet at an angle.
    b.ellipsoid(corner, Vec3(Thickness), 6, 3);
}

void fittings(MeshBuilder& b) {
    bumper(b, 1);
    bumper(b, -1);
    // Still in the chrome that bumper left set, as is the exhaust pipe below.
    b.rod({0.55f, 0.62f, Nose - 0.05f}, {0.55f, 0.62f, Nose + 0.025f}, 0.115f, 0.115f, 10);
    b.rod(car::Exhaust + Vec3(0, 0, 0.3f), car::Exhaust, 0.04f);
    plain(b, rgb(0xfffbe0));
    b.ellipsoid({0.55f, 0.62f, Nose + 0.02f}, {0.098f, 0.098f, 0.04f}, 8, 4);
    plain(b, color::White, sheet::Paint);
    b.ellipsoid({0.85f, 1.02f, 0.6f}, {0.09f, 0.06f, 0.04f}, 6, 4);
}

void plates(MeshBuilder& b) {
    // A quarter of the sheet's size to each side, so the plate is drawn on the sheet at twice its
    // real size and its text gets more pixels.
    const Vec2 half = sheet::PlateSize / 4.0f;
    drawn(b, {sheet::Plate / sheet::Size, (sheet::Plate + sheet::PlateSize) / sheet::Size});
    // The front plate stands at Nose + 0.11, just ahead of the bumper, whose surface reaches Nose
    // + 0.04 + 0.06. It is turned about, as the quad faces backwards.
    for (const Pose& place :
         {Pose{{0, 0.575f, -Nose - 0.01f}}, Pose{{0, 0.38f, Nose + 0.11f}, euler(0, 180, 0)}})
        b.within(place, [&] {
            b.quad({-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0});
        });
}

void interior(MeshBuilder& b) {
    plain(b, Rubber);
    // A dark deck that covers the closed top of the body. The inside begins here, so only the
    // upper parts of the seats show.
    b.box({0, Waist + 0.02f, -0.42f}, {1.36f, 0.05f, 2.44f});
    b.within({car::Seat + fit::car::WheelCentre, euler(-65, 0, 0)},
             [&] { b.torus(fit::car::WheelRadius, 0.02f, 10, 4); });
    plain(b, Upholstery);
    b.onBothSides([&] { b.ellipsoid({car::Seat.x, 0.96f, -0.42f}, {0.24f, 0.24f, 0.08f}, 6, 4); });
    b.box({0, 1, -1.15f}, {1.16f, 0.16f, 0.14f});
}

/// A right wheel, about the origin.
void wheel(MeshBuilder& b, CarDetail detail) {
    constexpr float R = car::WheelRadius, Rim = sheet::HubRadius, Half = 0.1f;
    const int sides = detail == CarDetail::Near ? 14 : 8;
    plain(b, Rubber);
    // Turns the lathe's y to the right, so positive heights in the profile face outwards. Only the
    // near wheel has a bevelled tread and a closed back.
    b.within({{}, euler(0, 0, -90)}, [&] {
        if (detail != CarDetail::Near) return b.lathe({{Rim, Half}, {R, Half}, {R, -Half}}, sides);
        b.lathe({{Rim, Half}, {R - 0.03f, Half + 0.01f}, {R, Half - 0.03f}, {R, -Half}, {0, -Half}}, sides);
    });
    drawn(b);
    const auto corner = [&](Vec2 at) {
        // The disc lies 0.003 outside the tyre's inner edge and reads the hub drawing at its own y
        // and z, in metres.
        return b.vertex({Half + 0.003f, at}, axis::Right, (sheet::Hub + at) / sheet::Size);
    };
    const auto onRim = [&](int i) {
        return corner(Vec2(std::cos(2 * Pi * i / sides), std::sin(2 * Pi * i / sides)) * (Rim + 0.015f));
    };
    const auto hub = corner({});
    for (int i = 0; i < sides; ++i) {
        const auto from = onRim(i);
        b.face(hub, from, onRim(i + 1));
    }
}

} // namespace

MeshRef modelCar(CarDetail detail) {
    MeshBuilder b;
    b.onBothSides([&] { shell(b, detail); });
    // The skin has no floor, so this dark block closes the car from below and stops the view
    // through the arches. At a half width of 0.62 it just clears the wheels, which reach in to
    // 0.73 - 0.1 = 0.63.
    plain(b, shade(Rubber, 0.6f));
    b.box({0, 0.45f, 0}, {1.24f, 0.48f, 3.4f});
    // Kept out of onBothSides, which would mirror the lettering.
    if (detail != CarDetail::Far) plates(b);
    if (detail == CarDetail::Near) {
        b.onBothSides([&] { fittings(b); });
        interior(b);
    } else if (detail == CarDetail::Middle) {
        plain(b, Chrome);
        // One bar through the whole car stands for both bumpers; its ends come out 0.09 beyond the
        // nose and the tail, just short of the front plate.
        b.box({0, 0.39f, 0}, {1.24f, 0.11f, 2 * Nose + 0.18f});
    }
    closePart(b, CarPart::Chassis);

    const auto wheelAt = [&](Vec3 place) { b.within({place}, [&] { wheel(b, detail); }); };
    // The left wheel is the right one mirrored, which keeps its hub on the outer side.
    b.within({}, [&] { wheelAt(car::FrontWheel); }, {-1, 1, 1});
    closePart(b, CarPart::LeftWheel);
    wheelAt(car::FrontWheel);
    closePart(b, CarPart::RightWheel);
    b.onBothSides([&] { wheelAt(car::RearWheel); });
    closePart(b, CarPart::RearAxle);
    return b.finish();
}

MeshRef modelCarGlass() {
    MeshBuilder b;
    // Shrinks the cabin towards the origin and lowers it a little, so that the panes never share a
    // surface with the shell: a half width of 0.72 becomes about 0.709.
    b.within({{0, -0.004f, 0}}, [&] { b.onBothSides([&] { cabin(b); }); }, {0.985f, 0.995f, 0.995f});
    return b.finish();
}

MeshRef modelCarShade() {
    constexpr std::array<float, 4> Across{-1.05f, -0.7f, 0.7f, 1.05f}, Along{2.15f, 1.65f, -1.65f, -2.15f};
    MeshBuilder b;
    for (std::size_t row = 0; row < Along.size(); ++row) {
        for (std::size_t column = 0; column < Across.size(); ++column) {
            // A grid of four by four points. The middle four are half opaque and the outer ring is
            // clear, so the dark fades out over 0.35 at the sides and 0.5 at the ends.
            const bool inner = row % 3 != 0 && column % 3 != 0;
            b.color = rgb(0x0c0a18, inner ? 0.5f : 0);
            const auto corner = b.vertex({Across[column], 0.025f, Along[row]}, axis::Up);
            if (row == 0 || column == 0) continue;
            // Relies on vertices being numbered one after another: 1 back is the previous column,
            // 4 back is the previous row. The first row and column have no such neighbours and add
            // no faces.
            b.face(corner - 1, corner - 5, corner - 4);
            b.face(corner - 1, corner - 4, corner);
        }
    }
    return b.finish();
}

} // namespace art
