#pragma once

#include "engine/ui/controls.h"
#include "scenes/city/city.h"

namespace scenes {

/// The reward chest, its five places and its cash button, which first calls `showAdvert`.
void buildChest(const City& city, ui::Operation showAdvert);

} // namespace scenes
