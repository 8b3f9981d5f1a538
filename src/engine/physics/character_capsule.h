#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A solid, upright capsule that is walked rather than pushed: it slides along walls, climbs kerbs and
/// stairs and stays on the ground going down them. Its object's origin is at its feet, and its radius and
/// height scale with the object. Setting the object's position puts it there.
class CharacterCapsule : public CapsuleCollider {
public:
    CharacterCapsule(Object& object, float radius, float height, ContactFilter filter = {});

    /// Metres.
    float stepHeight = 0.4f;
    /// Shorter moves are ignored. Metres.
    float minMoveDistance = 0;

    /// Moves the object by a world offset, as far as solids allow. Does nothing while disabled.
    void move(Vec3 offset);
    /// Whether the last move ended on something to stand on.
    bool grounded() const { return grounded_; }

private:
    bool grounded_ = false;
    /// A kerb is taken over a few moves: how far the object still is above the true feet.
    float lag_ = 0;
    /// Where the last move left the object.
    Vec3 leftAt_{};
};

} // namespace engine
