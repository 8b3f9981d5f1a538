#pragma once

#include "drive/viewpoints.h"

#include <array>

namespace drive {

/// The cameras that a sweep tells apart. The kite's three views count apart, at rest and turned by hand, in
/// the order of `game::KiteView`.
enum class SweptCamera {
    Foot,
    KiteBehindAtRest,
    KiteBehindTurned,
    KiteSideAtRest,
    KiteSideTurned,
    KiteFreeAtRest,
    KiteFreeTurned,
    Bike,
    Car,
    OffBike,
};
constexpr int SweptCameraCount = 10;

/// A short name for pictures and reports, such as "kite-side-turn".
const char* nameOf(SweptCamera camera);

/// What the views of one camera came to.
struct Tally {
    /// Points at which it measured at least one view.
    int points = 0;
    int views = 0;
    int blocked = 0;
    /// Neither the player nor the vehicle showed, outside a view from the head.
    int unseen = 0;
    /// The eye was within reach of the head: the body has faded wholly there.
    int firstPerson = 0;
};

using Tallies = std::array<Tally, SweptCameraCount>;

/// Where the sweep starts from at one point: on the floor, and a heading in degrees of yaw to walk and ride.
struct SweepPoint {
    int number;
    Vec3 at;
    float heading;
};

/// A view that failed.
struct BadView {
    SweptCamera camera;
    const SweepPoint* point;
    /// Which measure of that camera at that point, from 0.
    int step;
    /// What the player was doing: "walked", "turned", "at-rest", "turned-right", "turned-left", "aboard",
    /// "ahead", "reversing" or "got-off".
    const char* phase;
    float share;
    bool inside;
    float seen;
    bool blocked;
};

struct SweepOptions {
    std::uint64_t seed = 1;
    /// Where a picture of each blocked view is kept; none if empty.
    std::filesystem::path shots;
    /// Hears each view that is blocked or does not show what the player plays.
    std::function<void(const BadView&)> onBadView;
    /// Hears where a part of a point's round could not be played through.
    std::function<void(const SweepPoint&, const char* why)> onRefusal;
};

/// Draws that many points at random on floors that a player can stand on, over all the district: streets,
/// pavements, yards, stairs, slabs and under roofs, none inside a solid, and each one that a person can walk
/// to from the start. The same seed draws the same points.
std::vector<SweepPoint> drawPoints(Pilot& finder, int count, std::uint64_t seed);

/// Measures every camera from one point, each in a game of its own: walked into a wall and the view turned
/// round; flying in the kite's three views; riding the bicycle and driving the car ahead into what stands
/// there, reversing, and turning the view; and a second after getting off the bicycle.
void sweepPoint(const SweepPoint& point, const SweepOptions& options, Tallies& tallies);

} // namespace drive
