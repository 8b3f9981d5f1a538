#pragma once

#include "scenes/city/city.h"

namespace scenes {

/// The shop, the stall and the other places where something happens.
struct Places {
    /// Carries the attendants, and the zones "AreaBuy" and "LojaPipa".
    Object& attendant;
    Object& stall;
    /// The shop's door opens while its "Act" is 1.
    Animator& door;
    /// Each area's save point, tagged "Pipa", and the spot at its clothes rail, tagged "Respawn".
    Numbered<Object, game::AreaCount> areaMarks;
};

/// Also makes the zones of the areas and of the limits, and all that the scenery does as the player passes.
Places buildPlaces(const City& city);

} // namespace scenes
