#pragma once

#include "scenes/city/city.h"

namespace scenes {

/// The game clock. Returns its trigger.
Object& buildClock(const Workshop& workshop);

/// The opening of a game, and the curtain of every control lock.
void buildOpening(const City& city);

} // namespace scenes
