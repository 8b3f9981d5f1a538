#pragma once

#include "game/player/mov_player.h"
#include "scenes/city/city.h"

namespace scenes {

/// What the mode controller needs of the city's other features.
struct ModeLinks {
    game::MovPlayer::Switched switched;
    const Object& kite;
    /// Enabled while an open inventory is to be seen through the wheel's camera.
    const Component& wantsWheelCamera;
    /// The companion's command panel, and her face.
    const Object& dialogue;
    Object& speaker;
};

/// `MovPlayer` and, in a development run, the keys.
game::MovPlayer& buildModeController(const City& city, const ModeLinks& links);

} // namespace scenes
