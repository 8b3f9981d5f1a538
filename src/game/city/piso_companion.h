#pragma once

#include "engine/anim/animator.h"
#include "game/city/area_poses.h"
#include "game/state/behaviour.h"

namespace game {

/// Wakes the seated companion when the player comes near, and seats her in each new area.
class PisoCompanion : public Behaviour {
public:
    struct Links {
        const Collider& muieC; ///< The trigger round her.
        Object& muieT;         ///< Her root.
        AreaPoses muieP;       ///< Her seats.
        Animator& muieAnim;
        Component& nav;
        Component& rules; ///< What makes her talk, walk and fly.
    };

    PisoCompanion(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Piso"), links_(links) {}

    void start() override { run(Ini()); }
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

private:
    /// Lets her start, and then rest until the player comes.
    Sequence Ini();
    /// Seats her in the player's area, unless she is awake.
    Sequence AssitPoint();

    Links links_;
    bool atSeat_ = false;
};

} // namespace game
