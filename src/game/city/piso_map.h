#pragma once

#include "game/state/behaviour.h"

namespace game {

/// Opens and closes the map; it also closes when the player needs to see the street.
class PisoMap : public Behaviour {
public:
    PisoMap(Object& object, Game& game, Component& map) : Behaviour(object, game, "Piso"), map_(map) {}

    void onTriggerEnter(const Collider& other) override;

    void MapOn();
    void MapOff();

private:
    /// Switches the map's component off, once it has hidden the view.
    Sequence FechaMapa();

    Component& map_;
};

} // namespace game
