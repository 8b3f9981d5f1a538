#pragma once

#include "scenes/city/layers.h"
#include "scenes/city/player/cameras.h"
#include "scenes/city/player/hud.h"
#include "scenes/city/player/player.h"
#include "scenes/common/effects.h"

namespace scenes {

/// What every feature of the city is built on.
struct City : Workshop {
    Effects effects;
    Hud hud;
    Player player;
    Cameras cameras;
    /// Components added here hear each tick of the game clock, after `Menu` has counted it.
    Object& clock;
};

} // namespace scenes
