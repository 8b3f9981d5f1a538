#pragma once

#include "scenes/city/city.h"

namespace scenes {

/// Shows `target`, or hides it, exactly while the player is in that mode.
void showInMode(const City& city, Object& target, game::PlayerMode mode, bool shownThen = true);

} // namespace scenes
