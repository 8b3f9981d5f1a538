#pragma once

#include "game/flow/menu.h"
#include "scenes/city/city.h"

namespace scenes {

struct Pause {
    game::Menu& menu;
    AudioSource& buttonSounds;
    /// The readouts of the pause page.
    ui::Text& money;
    ui::Text& experience;
    ui::Text& level;
};

/// The pause with its pages, the city's settings, and the quick bar's languages.
Pause buildPause(const City& city);

} // namespace scenes
