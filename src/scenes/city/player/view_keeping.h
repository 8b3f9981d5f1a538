#pragma once

#include "scenes/city/city.h"

namespace scenes {

/// Keeps every view that follows the player out of walls and out of the player's head. Made after
/// everything that moves a camera.
void keepViews(const City& city);

} // namespace scenes
