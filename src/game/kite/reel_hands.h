#pragma once

#include "engine/anim/animator.h"
#include "game/state/game.h"

namespace game {

/// What a flyer's arms are doing: the values of the body's "PipAct".
enum class ArmAct { Reset, Hold, ReelIn, GiveLine, Pull, Spin, TugOut, TugBack, Carry };

/// What is seen of flying a kite at the flyer's end: arms, fingers and reel, and the kite's answer.
class ReelHands {
public:
    struct Links {
        Animator& body;
        Animator& pipAnim; ///< The kite's.
        /// Where the line leaves the hand. It rests on its parent, and is flicked out to `dedo`.
        Object& baseLin;
        const Object& dedo;
        Object& carr;    ///< The reel.
        Object& carrGir; ///< Its drum.
        /// What holds the reel while it turns, and otherwise.
        Object& carrWinding;
        Object& carrResting;
    };

    explicit ReelHands(const Links& links) : links_(links) {}

    Animator& body() const { return links_.body; }
    Animator& kite() const { return links_.pipAnim; }

    void show(ArmAct act);
    /// The reel is out of the way while both hands work the line.
    void showReel(bool shown) { links_.carr.setShown(shown); }
    void holdReel(bool winding);
    void giveLine(float dt);
    void reelIn(float dt);
    void restFingers() { links_.baseLin.setLocalPosition({}); }

    /// Goes on with the 0.9 s pulse of steering. Returns the side it throws the kite to, -1 or 1.
    float pulse(float dt);
    void endPulse() { desbTime_ = 0; }

private:
    Links links_;
    float desbTime_ = 0; ///< Seconds into the pulse.
};

} // namespace game
