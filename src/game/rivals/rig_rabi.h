#pragma once

#include "engine/physics/collider.h"
#include "game/kite/link_chain.h"
#include "game/rivals/rig_part.h"

namespace game {

/// The tail of a rig's kite. The rivals' tails are put away during a duel, and the duellists' outside one.
class RigRabi : public RigPart {
public:
    /// Not counting the root on the kite.
    static constexpr int LinkCount = 10;

    struct Links {
        LinkChain::Links tail;
        /// Lies along the tail, for the player's line to tangle with.
        Collider& snare;
        const Object& pipOri;    ///< The kite.
        const Object& pivoEmbol; ///< The knot on the player's line.
    };

    RigRabi(Object& object, Game& game, Rig rig, Links links)
        : RigPart(object, game, rig, "rabi"), links_(std::move(links)) {}

    void fixedStep(float dt) override;

private:
    void trail(int first, float dt);
    void stretchToKnot(float dt);

    Links links_;
    LinkChain tail_{links_.tail};
};

} // namespace game
