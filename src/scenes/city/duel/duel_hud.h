#pragma once

#include "game/duel/duel_screen.h"
#include "scenes/city/city.h"

namespace scenes {

/// The duel's titles, score, warning and closing bar. None of them takes a finger.
game::DuelScreen::Links buildDuelHud(const City& city);

} // namespace scenes
