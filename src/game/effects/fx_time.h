#pragma once

#include "game/state/behaviour.h"
#include "game/state/tags.h"

namespace game {

/// Shows an impact each time its object strikes the ground, the scenery or a passing car.
class FxTime : public Behaviour {
public:
    FxTime(Object& object, Game& game, Spawner fx) : Behaviour(object, game, "FxTime"), fx_(std::move(fx)) {}

    void onCollisionEnter(const Collider& other) override {
        if (isGroundOrScenery(other) || other.tagged(tag::Finish)) fx_(object().pose());
    }

private:
    Spawner fx_; ///< The impact.
};

} // namespace game
