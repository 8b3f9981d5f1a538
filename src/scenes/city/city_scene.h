#pragma once

#include "scenes/city/city.h"

namespace scenes {

/// The player at `start`, with the screen and the cameras, in a world that is still empty.
City buildCityFrame(const Workshop& workshop, const Pose& start);

/// "Stage00", where the game is played.
void buildCityScene(const Workshop& workshop);

} // namespace scenes
