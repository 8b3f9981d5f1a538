#pragma once

#include "engine/physics/collider.h"
#include "game/state/game_state.h"

/// What every line's contests go by.
namespace game {

constexpr const char* MyLin = "MyLin";   ///< The tag of the player's line.
constexpr const char* AuxInv = "AuxInv"; ///< The name of the player's pick-up sensor.

/// One of the ten rivals, as opposed to the two duellists.
constexpr bool isBot(Rig rig) {
    return rig != Rig::None && numberOf(rig) <= RivalCount;
}

/// The rig whose line or tail that is, if any.
inline Rig rigOf(const engine::Collider& collider) {
    for (int number = 1; number <= RigCount; ++number)
        if (collider.tagged(nameOf(rigNumbered(number)))) return rigNumbered(number);
    return Rig::None;
}

/// Sets the kite loose and lets the line fall.
inline void cut(RigState& rig) {
    rig.pip.relo = KiteState::Cut;
    rig.lin.cutLin = true;
}

/// Outside her duel, the companion's line and the player's do each other no harm.
inline bool isFriendly(Rig rig, const GameState& state) {
    return rig == Rig::Fnd && !state.npc01.x1;
}

} // namespace game
