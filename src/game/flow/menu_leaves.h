#pragma once

#include "engine/render/material.h"
#include "game/state/behaviour.h"

namespace game {

/// Stirs the leaves of the two tree-lined areas, a new way at every tick. It sits on the clock's trigger.
class MenuLeaves : public Behaviour {
public:
    /// `folha` is the leaves' material.
    MenuLeaves(Object& object, Game& game, MaterialRef folha)
        : Behaviour(object, game, "Menu"), folha_(std::move(folha)) {}

    void frame(float dt) override;
    void onTriggerEnter(const Collider& other) override;

private:
    MaterialRef folha_;
    Vec2 rangFolha_{}; ///< The texture offset that the leaves drift to.
};

} // namespace game
