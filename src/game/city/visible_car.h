#pragma once

#include "game/state/behaviour.h"

namespace game {

/// Makes a car something to walk round, but only while somebody could see it walked through.
class VisibleCar : public Behaviour {
public:
    /// `obst` is the car's obstacle.
    VisibleCar(Object& object, Game& game, Component& obst)
        : Behaviour(object, game, "VisibleCar"), obst_(obst) {}

    void onVisible() override { obst_.enable(); }
    void onInvisible() override { obst_.disable(); }

private:
    Component& obst_;
};

} // namespace game
