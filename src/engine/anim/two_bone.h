#pragma once

#include "engine/math/math.h"

namespace engine {

/// An arm or a leg: two bones that hang straight down as modelled, hinged about x.
struct TwoBoneLimb {
    float upperLength;
    float lowerLength;
    /// As modelled, the hinge points along +z (a knee, 1) or -z (an elbow, -1).
    float hingeFacing;

    struct Solution {
        Quat upper;
        Quat lower;
    };

    /// The turns that take the limb's end to `target`, or as near as it can get, with the hinge pointing
    /// toward `pole`. All are in one frame, whose origin is the limb's root.
    Solution reach(Vec3 target, Vec3 pole) const;
};

} // namespace engine
