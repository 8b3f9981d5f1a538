#pragma once

#include "scenes/common/workshop.h"

namespace scenes {

/// "Stage00", where the game is played.
void buildCityScene(const Workshop& workshop);

} // namespace scenes
