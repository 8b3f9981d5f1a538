#pragma once

#include "art/common/library.h"
#include "engine/render/mesh_renderer.h"

namespace art {

/// A car's measures, in metres from the ground under its middle, with +z ahead.
namespace car {
constexpr Vec3 Size{1.68f, 1.52f, 3.8f};
constexpr float WheelRadius = 0.31f;
/// The middles of the right wheels.
constexpr Vec3 FrontWheel{0.73f, WheelRadius, 1.17f};
constexpr Vec3 RearWheel{0.73f, WheelRadius, -1.17f};
/// The floor under the driver's hips.
constexpr Vec3 Seat{-0.34f, 0.3f, -0.14f};
/// The mouth of the right exhaust pipe.
constexpr Vec3 Exhaust{0.45f, 0.27f, -1.95f};
/// Looks 1..6 are those of the streets; look 0 is the player's own.
constexpr int Looks = 6;
} // namespace car

/// A look is one texture: the paint, the trim and the number plates.
TextureRef carLook(Library& library, int look);

enum class Glazing {
    /// Hides the empty seats, and the car is a single draw.
    Tinted,
    Clear,
};

struct CarModel {
    Object& root;
    /// Everything but the wheels. It may tilt and rise.
    Object& chassis;
    /// Turn about y to steer.
    Object& leftPivot;
    Object& rightPivot;
    /// Turn about x to roll.
    Object& leftWheel;
    Object& rightWheel;
    Object& rearAxle;
    /// On `root`. The car has its material to itself: set its texture to another `carLook` to repaint it.
    MeshRenderer& renderer;
};

CarModel addCar(Object& parent, Library& library, int look, Glazing glazing = Glazing::Tinted);

struct CarGlass {
    MeshRenderer& renderer;
    MaterialRef whole;
    MaterialRef cracked;
};

/// The panes of a car with clear glazing.
CarGlass addGlass(const CarModel& car, Library& library);

} // namespace art
