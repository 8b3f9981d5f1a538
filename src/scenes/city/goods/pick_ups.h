#pragma once

#include "scenes/city/city.h"

namespace scenes {

/// Of a coin, over the spot that it is given.
Spawner coinSpawner(const Workshop& workshop);
/// Of a kite that goes straight to the player.
Spawner extraKiteSpawner(const City& city);
/// Of the notice that an area is closed. It shows on the screen, whatever the pose.
Spawner lockedNoticeSpawner(const City& city);

} // namespace scenes
