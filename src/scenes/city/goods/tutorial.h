#pragma once

#include "game/goods/tuto.h"
#include "scenes/city/goods/fitting.h"

namespace scenes {

/// The kite tutorial, over the real controls. The result opens it.
game::MenuTutorial& buildTutorial(const Fitting& fitting);

} // namespace scenes
