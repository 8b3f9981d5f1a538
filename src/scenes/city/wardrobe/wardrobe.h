#pragma once

#include "game/flow/menu.h"
#include "scenes/city/city.h"

namespace scenes {

/// Its panel is the HUD's `wardrobe`.
struct Wardrobe {
    /// Must run while the panel is open, and for a frame after.
    Component& editor;
    ui::Button& close;
};

/// The wardrobe, and the wind in the player's shirt.
Wardrobe buildWardrobe(const City& city, Object& sun, game::Menu& menu);

} // namespace scenes
