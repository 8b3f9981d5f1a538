#pragma once

#include "game/state/game_state.h"

#include <functional>
#include <map>
#include <string>

namespace game {

/// A game-wide field as tools see it.
struct Field {
    enum class Kind { Flag, Whole, Real };

    Kind kind;
    std::function<double()> read;
    std::function<void(double)> write;
    /// The codes that it may hold.
    double min, max;
};

/// Every field by its full name, such as "Eixo.dist" or "B07lin.hp". They refer to `state`.
std::map<std::string, Field, std::less<>> fieldsOf(GameState& state);

} // namespace game
