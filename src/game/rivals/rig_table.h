#pragma once

#include "game/kite/kite_body.h"

namespace game {

/// How a rival's kite behaves once it hangs on the player's line.
struct CatchHabits {
    /// Degrees a second, while the player pulls and otherwise.
    float spinPulled, spinIdle;
    /// Seconds of pulling that tear it off.
    float tearTime;
    Tumble falling;
};

/// All that tells one rig from another.
struct RigHabits {
    /// It attacks only a player's line that is longer than this.
    float attackAbove;
    /// The area whose spot the flyer stands on in area 4.
    int area4Spot;
    /// The weakest line that it launches with, outside a duel.
    int weakest;
    /// It flies one of the first so many designs.
    int designs;
    Tumble tumble;
    /// The duellists' kites cannot be caught.
    CatchHabits caught;
};

const RigHabits& habitsOf(Rig rig);

} // namespace game
