#pragma once

#include "art/common/library.h"
#include "engine/anim/animator.h"

namespace art {

/// The bicycle's measures, in metres from the ground under its crank, with +z ahead.
namespace bicycle {
constexpr float WheelRadius = 0.33f;
constexpr Vec3 RearHub{0, WheelRadius, -0.46f};
constexpr Vec3 FrontHub{0, WheelRadius, 0.66f};
} // namespace bicycle

struct BicycleModel {
    /// At the rear hub; pitching it lifts the front wheel.
    Object& wheeliePivot;
    /// Under the pivot, at the origin that the rider is fitted to.
    Object& frame;
    /// Turn about x.
    Object& rearWheel;
    Object& frontWheel;
    /// Level at the local rotation (-84, 180, 0).
    Object& saddle;
    /// Turns about its z.
    Object& crank;
    /// Turns the crank while "Pdv" is 1, at a cadence "Velo" of 0..1, and the rider's legs with it.
    Animator& pedals;
    /// "GdDir" is -1 for left and 1 for right.
    Animator& handlebar;
};

BicycleModel addBicycle(Object& parent, Library& library, Animator& rider);

} // namespace art
