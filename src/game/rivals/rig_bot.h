#pragma once

#include "engine/anim/animator.h"
#include "game/rivals/rig_part.h"

namespace game {

/// A rival on the ground: moves to the player's area, and can be run over. It lives on the person's root.
class RigBot : public RigPart {
public:
    struct Links {
        Animator& anim;
        Collider& botCol;
        /// Where to stand, for each area.
        std::array<Pose, AreaCount> arenaTgt;
    };

    RigBot(Object& object, Game& game, Rig rig, const Links& links)
        : RigPart(object, game, rig, "bot"), links_(links) {}

    void fixedStep(float dt) override;
    void onCollisionEnter(const Collider& other) override;

private:
    /// The fall, and getting up again.
    Sequence PosQueda();

    Links links_;
};

} // namespace game
