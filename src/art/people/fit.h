#pragma once

#include "engine/math/math.h"

/// Where things must be for a person to sit on them and hold them. In metres, in the frame of the object
/// that the person's body hangs on. Paired points are the right one; the left is its mirror in x.
namespace art::fit {

using engine::Vec3;

/// The origin is on the ground under the crank, with +z ahead.
namespace bicycle {
constexpr Vec3 SaddleTop{0, 0.88f, -0.2f};
constexpr Vec3 Crank{0, 0.29f, 0};
constexpr float CrankRadius = 0.16f;
/// From the middle of the bicycle to the middle of a pedal.
constexpr float PedalOffset = 0.14f;
constexpr Vec3 Grip{0.26f, 1.06f, 0.36f};
/// The handlebar turns about the vertical through this point, by so many degrees at "BkDir" 1.
constexpr Vec3 Stem{0, 1.02f, 0.42f};
constexpr float FullSteer = 20;
} // namespace bicycle

/// The origin is on the floor of the car under the driver's hips.
namespace car {
constexpr float CushionHeight = 0.2f;
constexpr Vec3 WheelCentre{0, 0.62f, 0.46f};
constexpr float WheelRadius = 0.17f;
constexpr float HeadTop = 1.12f;
constexpr float ToeReach = 0.9f;
} // namespace car

/// The origin is on the ground under the sitter's hips, with the bench's front edge 0.2 ahead.
constexpr float BenchHeight = 0.45f;

} // namespace art::fit
