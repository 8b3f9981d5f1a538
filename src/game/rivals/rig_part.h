#pragma once

#include "game/kite/contest.h"
#include "game/rivals/rig_table.h"

namespace game {

/// The label of one role of a rig, such as "B07pip".
inline std::string labelOf(Rig rig, std::string_view role) {
    return std::string(nameOf(rig)).append(role);
}

/// One role of a computer-flown kite.
class RigPart : public Behaviour {
protected:
    RigPart(Object& object, Game& game, Rig rig, std::string_view role)
        : Behaviour(object, game, labelOf(rig, role)), rig(rig), own(state.rig(rig)), habits(habitsOf(rig)) {}

    bool tangled() const { return state.eixo.embol == rig; }
    bool pulling() const { return own.eixo.action == ReelAction::Pull; }

    const Rig rig;
    RigState& own;
    const RigHabits& habits;
};

} // namespace game
