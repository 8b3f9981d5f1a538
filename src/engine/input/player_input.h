#pragma once

#include "engine/math/math.h"

namespace engine {

/// What the player asks of a character, whichever sticks or keys it came from.
struct PlayerInput {
    /// x right and y forward, as the camera sees them.
    Vec2 move{};
    /// x turns the view right and y turns it up.
    Vec2 look{};
    bool sprint = false;

    bool moving() const { return move != Vec2(0); }
};

} // namespace engine
