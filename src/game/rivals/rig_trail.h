#pragma once

#include "engine/render/line_renderer.h"
#include "game/rivals/rig_part.h"

namespace game {

/// A duellist's speed trail: lit in a close attack with a high super die, and shrinking otherwise.
class RigTrail : public RigPart {
public:
    static constexpr float FullSeconds = 4;

    RigTrail(Object& object, Game& game, Rig rig, TrailRenderer& trilho)
        : RigPart(object, game, rig, "eixo"), trilho_(trilho) {
        trilho_.disable();
    }

    void fixedStep(float dt) override {
        if (state.menu.pause || tangled()) return;
        if (own.eixo.closingIn && own.eixo.super >= 3) return trilho_.enable();
        if (trilho_.enabled()) trilho_.seconds -= dt;
        if (trilho_.seconds >= 0.1f) return;
        trilho_.disable();
        trilho_.seconds = FullSeconds;
    }

private:
    TrailRenderer& trilho_; ///< The trail.
};

} // namespace game
