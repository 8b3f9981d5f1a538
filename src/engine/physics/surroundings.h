#pragma once

#include "engine/physics/sight.h"

#include <vector>

namespace engine {

/// The solid pieces near a place, gathered once for the many questions that a camera asks of them in a
/// frame (`PhysicsWorld::gather`).
class Surroundings {
public:
    /// Metres that a sphere goes from `from` toward `to` before it runs into a solid: the whole way if it
    /// meets none.
    float sweep(Vec3 from, Vec3 to, float radius) const;
    /// Metres from the apex to the nearest solid within the pyramid, or `reach` if none lies nearer.
    float nearestInSight(const physics::Pyramid& pyramid, float reach) const;

    /// The point, moved out of any box or capsule that holds it and as far as `clearance` from every piece.
    Vec3 pushedOut(Vec3 point, float clearance) const;

private:
    friend class PhysicsWorld;

    std::vector<physics::Piece> pieces_;
};

} // namespace engine
