/*
 * Shapes the line as a row of points in a frame that follows the axis and is stretched to the
 * line's length. `chooseSag` picks a table row and a column, and each `lay` eases the heights
 * toward them and swings the belly round. Both carry over from step to step, so a change of row or
 * pull shows gradually.
 */
#include "game/kite/line_shape.h"

#include "engine/math/easing.h"

#include <algorithm>

namespace game {
namespace {

/// Heights of points 1..10; the far half of the line mirrors them.
using Profile = std::array<float, LineSegments / 2>;

// By row, the pulled line hangs a little higher than the idle one.
struct SagRow {
    Profile idle, pull;
};

// clang-format off
constexpr std::array<SagRow, 6> SagTable{{
    {},
    {{-0.04f, -0.08f, -0.12f, -0.15f, -0.17f, -0.18f, -0.19f, -0.195f, -0.1975f, -0.20f},
     {-0.02f, -0.06f, -0.10f, -0.13f, -0.15f, -0.16f, -0.17f, -0.18f, -0.19f, -0.19f}},
    {{-0.14f, -0.25f, -0.33f, -0.40f, -0.46f, -0.51f, -0.55f, -0.58f, -0.60f, -0.61f},
     {-0.12f, -0.23f, -0.31f, -0.38f, -0.44f, -0.49f, -0.53f, -0.56f, -0.58f, -0.59f}},
    {{-0.20f, -0.38f, -0.52f, -0.64f, -0.74f, -0.82f, -0.88f, -0.92f, -0.94f, -0.95f},
     {-0.18f, -0.36f, -0.50f, -0.62f, -0.72f, -0.80f, -0.86f, -0.90f, -0.92f, -0.93f}},
    {{-0.26f, -0.46f, -0.60f, -0.72f, -0.82f, -0.90f, -0.96f, -1.00f, -1.02f, -1.03f},
     {-0.24f, -0.44f, -0.58f, -0.70f, -0.80f, -0.88f, -0.94f, -0.98f, -1.00f, -1.01f}},
    {{-0.30f, -0.50f, -0.64f, -0.76f, -0.86f, -0.94f, -1.00f, -1.04f, -1.06f, -1.07f},
     {-0.28f, -0.48f, -0.62f, -0.74f, -0.84f, -0.92f, -0.98f, -1.02f, -1.04f, -1.05f}},
}};
// clang-format on

/// The lengths at which each row gives way to the next.
constexpr std::array<float, 5> SagLimits{5, 10, 25, 50, 75};

/// Where the belly swings to under a pull, for each 45 degrees of the kite's roll.
constexpr std::array<float, 8> BellyRolls{0, 25, 75, 135, -135, -75, -25, 0};

// Keeps the point's place along the line and puts it back on the middle plane, at x 0.
void setHeight(Polyline& line, int point, float height) {
    line.setLocal(point, {0, height, line.local(point).z});
}

} // namespace

// Counts the limits that the length has reached: 4.9 gives `Straight`, exactly 5 gives `Under10`,
// and 80 gives `Longer`.
Sag sagOf(float length) {
    return static_cast<Sag>(std::ranges::upper_bound(SagLimits, length) - SagLimits.begin());
}

void LineShape::takeDown() {
    // A line that is already down has nothing to undo, so calling this every step costs little.
    if (!links_.linR.enabled()) return;
    links_.cols.disable();
    links_.linR.disable();
    links_.linT.setLocalScale(1);
    for (int point = 0; point <= LineSegments; ++point) setHeight(links_.col, point, 0);
}

void LineShape::lay(bool pulling, float dt) {
    const Vec3 angles = links_.eixoIni.localEuler();
    // Pitch and yaw come from the axis, but the roll is the belly's own, as the previous step left
    // it.
    links_.linT.setLocalRotation(euler(angles.x, angles.y, rotZ_));
    links_.linT.setLocalScale({1, 1, links_.eixoFim.localPosition().z});
    sag(dt);
    roll(angles.z, pulling, dt);
    // Enabled last, so that a new line is neither seen nor touched before it has been laid.
    links_.cols.enable();
    links_.linR.enable();
}

void LineShape::chooseSag(Sag sag, bool taut) {
    sag_ = sag;
    taut_ = taut;
}

void LineShape::sag(float dt) {
    const SagRow& row = SagTable[static_cast<std::size_t>(sag_)];
    const Profile& profile = taut_ ? row.pull : row.idle;
    const float velo = sag_ == Sag::Straight ? 1 : taut_ ? 2 : 0.8f;
    // Points 0 and 20 are the fixed ends and are left alone. Point 3 shares its height with 17,
    // and at k = 10 both writes go to the same middle point.
    for (int k = 1; k <= LineSegments / 2; ++k) {
        const float height = approach(links_.col.local(k).y, profile[k - 1], velo, dt);
        setHeight(links_.col, k, height);
        setHeight(links_.col, LineSegments - k, height);
    }
}

void LineShape::roll(float axisRoll, bool pulling, float dt) {
    // A roll of 100 falls in sector 2, where the belly swings to 75. The remainder brings a full
    // 360 back to sector 0. The roll must not be negative, as it becomes an unsigned index.
    const auto sector = static_cast<std::size_t>(axisRoll / 45) % BellyRolls.size();
    rotZ_ = pulling ? approach(rotZ_, BellyRolls[sector], 2, dt) : approach(rotZ_, 0, 4, dt);
}

} // namespace game
