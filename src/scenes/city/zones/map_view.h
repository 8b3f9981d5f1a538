#pragma once

#include "game/city/piso_map.h"
#include "scenes/city/city.h"

namespace scenes {

/// The district seen from above, with its icons, and the button that closes it.
game::PisoMap& buildMapView(const City& city, ui::Operation closingSound);

} // namespace scenes
