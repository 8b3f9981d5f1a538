#pragma once

#include "engine/math/math.h"

#include <array>

/// The ground plan: three by three blocks inside a ring of houses, with one road out on each side.
///
///     yards     park      yards
///     market    fountain  pitch
///     yards     square    car park
namespace art::plan {

using namespace engine;

constexpr float StreetLevel = 10;
constexpr float PavementLevel = 10.3f;
/// The top of a one-storey house's roof slab.
constexpr float SlabLevel = 13.4f;

constexpr float HalfStreet = 5;
constexpr float PavementWidth = 3;
/// The centre lines of the streets that run north, and of those that run east.
constexpr std::array<float, 4> StreetsX{30, 96, 160, 226};
constexpr std::array<float, 4> StreetsZ{42, 96, 160, 226};

/// A rectangle of ground, in x and z.
struct Plot {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 centre() const { return (min + max) / 2.0f; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Plot grown(float margin) const { return {min - margin, max + margin}; }
    constexpr bool overlaps(const Plot& other) const {
        return min.x < other.max.x && max.x > other.min.x && min.y < other.max.y && max.y > other.min.y;
    }
    constexpr bool contains(Vec2 point) const { return overlaps({point, point}); }
};

/// From kerb to kerb; columns count from the west and rows from the south.
constexpr Plot block(int column, int row) {
    return {{StreetsX[column] + HalfStreet, StreetsZ[row] + HalfStreet},
            {StreetsX[column + 1] - HalfStreet, StreetsZ[row + 1] - HalfStreet}};
}

constexpr Plot Square = block(1, 0);
constexpr Plot Garden = block(1, 1);
constexpr Plot Pitch = block(2, 1);
constexpr Plot Market = block(0, 1);
constexpr Plot Park = block(1, 2);
constexpr Plot CarPark{{170, 61}, {216, 88}};
/// The kite shop, whose door is in the middle of its south wall.
constexpr Plot Shop{{110, 79}, {120, 87}};

constexpr Vec2 Bandstand{128, 144};
constexpr Vec2 PondCentre{131, 201};
constexpr Vec2 PondRadii{13, 8};

/// A place to stand and the way to face there.
struct Spot {
    Vec3 position;
    float yaw = 0;

    Pose pose() const { return {position, euler(0, yaw, 0)}; }
};

constexpr Spot onStreet(float x, float z, float yaw = 0) {
    return {{x, StreetLevel, z}, yaw};
}

constexpr Spot onPavement(float x, float z, float yaw = 0) {
    return {{x, PavementLevel, z}, yaw};
}

constexpr Spot onSlab(float x, float z, float yaw = 0) {
    return {{x, SlabLevel, z}, yaw};
}

} // namespace art::plan
