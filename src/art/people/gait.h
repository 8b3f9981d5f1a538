#pragma once

#include "art/people/stance.h"

namespace art {

/// What sets one person's walk apart from another's.
struct Manner {
    /// From the middle to each footprint, in metres.
    float track = 0.085f;
    /// These two scale the usual amount.
    float hipSway = 1;
    float armSwing = 1;
    /// In degrees.
    float stoop = 0;
};

/// Two steps on the spot, at `speed` metres a second; backwards if it is negative. The planted foot moves
/// at exactly that speed. All gaits begin with the right foot under the body, so that any two can be mixed.
AnimClipRef gait(float speed, const Manner& manner = {});

} // namespace art
