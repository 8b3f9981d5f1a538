#pragma once

#include "game/state/game_state.h"

namespace game {

/// Whether the game clock is in that minute, from one second to another, both included.
inline bool clockWithin(const MenuState& menu, int minute, int firstSecond, int lastSecond) {
    return menu.clockM == minute && menu.clockS >= firstSecond && menu.clockS <= lastSecond;
}

inline bool clockAt(const MenuState& menu, int minute, int second) {
    return clockWithin(menu, minute, second, second);
}

} // namespace game
