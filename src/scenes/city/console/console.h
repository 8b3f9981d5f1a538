#pragma once

#include "scenes/city/pause/pause.h"

namespace scenes {

/// What the console's commands reach for, beside the player.
struct ConsoleTargets {
    Object& bicycle;
    Object& car;
    /// Makes a money pick-up.
    Spawner bonus;
};

/// The hidden console: five taps on the pause page's star reveal its button.
void buildConsole(const City& city, const Pause& pause, const ConsoleTargets& targets);

} // namespace scenes
