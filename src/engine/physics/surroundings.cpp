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

} // namespace engine
