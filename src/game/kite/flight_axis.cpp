/*
 * Moves one kite by turning its pivot and sliding its point along the pivot's z axis. `pull`,
 * `spin`, `tug` and `coast` share the pitch speed `veloP_`, so each hands its speed on to
 * whichever runs next. `spin` also works from the angles last taken by `readAngles`, and from the
 * side that `pull` picked.
 */
#include "game/kite/flight_axis.h"

#include "engine/math/easing.h"

#include <algorithm>

namespace game {
namespace {

/// Degrees for each fixed step.
constexpr std::array<float, BandCount> PullPitch{-0.6f, -0.38f, -0.26f, -0.15f, -0.1f};
constexpr std::array<float, BandCount> SpinPitch{-0.2f, -0.1f, -0.07f, -0.05f, -0.04f};

} // namespace

void FlightAxis::pay(float metres) {
    point_.setLocalPosition({0, 0, std::max(length() + metres, 0.0f)});
}

void FlightAxis::reset(float yaw) {
    const bool jumps = length() > 1;
    // Read before the point moves, since afterwards the length is always 1.
    pivot_.setLocalRotation(euler(340, yaw, 0));
    point_.setLocalPosition({0, 0, 1});
    if (jumps) point_.snap();
}

void FlightAxis::followWind(float heading, float dt) {
    ventY_ = smoothApproach(ventY_, heading, 1, dt);
}

void FlightAxis::turnToward(Vec3 angles, float rate, float dt) {
    pivot_.approachLocalRotation(euler(angles), rate, dt);
}

// Turns by the speed of the step before, then works up a new one. Band 0 leaves the speed as it
// was. A roll of 90 sets `angCol_` to -1, which makes the next `spin` add to the roll.
void FlightAxis::pull(int band, float dt) {
    pivot_.rotate(veloP_, 0, 0);
    if (band > 0) veloP_ = approach(veloP_, inBand(PullPitch, band), 2, dt);
    angCol_ = rotZ() < 180 ? -1 : 1;
}

void FlightAxis::spin(int band, float rollRate, float dt) {
    turnToward({rotX(), ventY_, rotZ()}, 0.08f, dt);
    veloP_ = approach(veloP_, inBand(SpinPitch, band), 1, dt);
    pivot_.rotate(veloP_, 0, -angCol_ * rollRate * dt);
}

void FlightAxis::tug(float pitchRate, float yawRate, float dt) {
    // Kept per step, not per second, so that `coast` can carry on from it.
    veloP_ = pitchRate * dt;
    pivot_.rotate(veloP_, yawRate * dt, 0);
}

void FlightAxis::coast(float dt) {
    veloP_ = approach(veloP_, 0, 1, dt);
    pivot_.rotate(veloP_, 0, 0);
}

} // namespace game
