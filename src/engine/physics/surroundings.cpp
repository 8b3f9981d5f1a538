#include "engine/physics/surroundings.h"

namespace engine {

float Surroundings::sweep(Vec3 from, Vec3 to, float radius) const {
    const physics::Capsule path{from, to, radius};
    float fraction = 1;
    for (const physics::Piece& piece : pieces_)
        if (const auto impact = physics::runInto(path, piece))
            fraction = std::min(fraction, impact->fraction);
    return fraction * glm::distance(from, to);
}

float Surroundings::nearestInSight(const physics::Pyramid& pyramid, float reach) const {
    float nearest = reach;
    for (const physics::Piece& piece : pieces_) nearest = physics::nearestInSight(piece, pyramid, nearest);
    return nearest;
}

Vec3 Surroundings::pushedOut(Vec3 point, float clearance) const {
    // A point in a corner is pushed out of one piece into the next, and out of that one on the next round.
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        bool moved = false;
        for (const physics::Piece& piece : pieces_) {
            const physics::Gap gap = physics::gapBetween(piece, point);
            if (gap.distance >= clearance) continue;
            point += gap.normal * (clearance - gap.distance);
            moved = true;
        }
        if (!moved) break;
    }
    return point;
}

} // namespace engine
