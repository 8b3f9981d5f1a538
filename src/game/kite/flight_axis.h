#pragma once

#include "game/state/game.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <array>

namespace game {

/// Metres of line on a reel.
constexpr float LongestLine = 150;

/// Line lengths fall into five bands of 25 m, numbered from 1, and the band sets every speed.
constexpr int BandCount = 5;
constexpr float BandWidth = 25;

constexpr int bandOf(float length) {
    return std::clamp(static_cast<int>(length / BandWidth) + 1, 1, BandCount);
}

/// The row of a table that has one for each band. Band 0, a line all but reeled in, takes the first.
template <class Row>
constexpr const Row& inBand(const std::array<Row, BandCount>& table, int band) {
    return table[std::clamp(band, 1, BandCount) - 1];
}

/// How every kite flies: a pivot at the flyer's hand, and a point on its forward axis as far out as the
/// line is long. The kite's nose is the pivot's up, so pitching the pivot moves the kite nose first.
class FlightAxis {
public:
    /// The pivot's parent must never turn.
    FlightAxis(Object& pivot, Object& point) : pivot_(pivot), point_(point) {}

    Object& pivot() const { return pivot_; }
    Object& point() const { return point_; }

    float length() const { return point_.localPosition().z; }
    /// Gives line, or takes it in if negative; never more than is out.
    void pay(float metres);
    /// Brings the kite back to the hand, a little above the horizon.
    void reset(float yaw);

    /// Takes the angles that the rest of the step goes by.
    void readAngles() { angles_ = pivot_.localEuler(); }
    float rotX() const { return angles_.x; }
    float rotY() const { return angles_.y; }
    float rotZ() const { return angles_.z; }

    /// The yaw that the kite settles at: it follows the wind slowly.
    float ventY() const { return ventY_; }
    void followWind(float heading, float dt);

    void turnToward(Vec3 angles, float rate, float dt);
    void rollToward(float roll, float rate, float dt) { turnToward({rotX(), rotY(), roll}, rate, dt); }

    /// Shoots the kite ahead, ever faster, and winds it up for a spin.
    void pull(int band, float dt);
    /// Lets the kite wheel round. The roll is in degrees a second.
    void spin(int band, float rollRate, float dt);
    /// Works the kite ahead and to one side, in degrees a second.
    void tug(float pitchRate, float yawRate, float dt);
    /// Lets the speed of the last pull or spin die away.
    void coast(float dt);

private:
    Object& pivot_;
    Object& point_;
    Vec3 angles_{};
    float ventY_ = 0;
    float veloP_ = 0;  ///< Pitch in degrees for each fixed step.
    float angCol_ = 1; ///< Which way the next spin goes.
};

} // namespace game
