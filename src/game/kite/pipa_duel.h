#pragma once

#include "game/state/behaviour.h"

namespace game {

/// Runs the duel's arena from the start of a duel until it has closed.
class PipaDuel : public Behaviour {
public:
    PipaDuel(Object& object, Game& game, Component& arena) : Behaviour(object, game, "Pipa"), arena_(arena) {}

    void fixedStep(float) override {
        if (state.menu.pause || state.pipa.x1 == DuelState::Closing) return;
        arena_.setEnabled(state.pipa.x1 == DuelState::Running);
    }

private:
    Component& arena_;
};

} // namespace game
