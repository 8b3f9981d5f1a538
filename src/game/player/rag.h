#pragma once

#include "engine/anim/rag_doll.h"
#include "game/state/behaviour.h"

namespace game {

/// Makes the player's body limp for as long as a knock-down asks for it.
class Rag : public Behaviour {
public:
    Rag(Object& object, Game& game, RagDoll& doll) : Behaviour(object, game, "Rag"), doll_(doll) {}

    void frame(float) override {
        if (!state.menu.pause) doll_.setLimp(state.movPlayer.ragDoll);
    }

private:
    RagDoll& doll_;
};

} // namespace game
