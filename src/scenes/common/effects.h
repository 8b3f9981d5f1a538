#pragma once

#include "scenes/common/workshop.h"

namespace scenes {

/// Each puts one copy of an effect into the scene, which plays its sound and then removes itself.
struct Effects {
    Spawner sparks, cutSparks, glint, paperBurst, dust, splash, coins, confetti, hit, crash, debris, teleport;
};

Effects makeEffects(const Workshop& workshop);

} // namespace scenes
