#pragma once

#include "engine/base/refs.h"
#include "engine/ui/element.h"
#include "game/state/behaviour.h"

namespace game {

/// Keeps the map centred on the player and turned the way they look.
class Map : public Behaviour {
public:
    struct Links {
        const Object& eu;           ///< The player.
        Object& camBase;            ///< Carries the map's camera.
        const Object& camTgt;       ///< Has the heading of the on-foot camera.
        Object& euIco;              ///< The player's icon.
        Numbered<Object, 4> lj;     ///< The shops' icons.
        Refs<Object, 5> bau;        ///< The chests' icons.
        Refs<Object, 3> obj;        ///< Shown while the map is open.
        const ui::Element& ctrView; ///< The look stick's handle.
        Object& viewDir;            ///< The field of view, shown while that is pushed.
    };

    Map(Object& object, Game& game, const Links& links) : Behaviour(object, game, "Map"), links_(links) {}

    void fixedStep(float dt) override;

private:
    void followPlayer(Object& follower) const;
    void turn();

    Links links_;
};

} // namespace game
