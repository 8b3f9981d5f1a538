#pragma once

#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "game/state/behaviour.h"

namespace game {

/// The kite camera: keeps the kite framed, lets the player look round, and films the moments when the
/// player is not in control.
class CamPipa : public Behaviour {
public:
    struct Targets {
        /// Rolls with the kite, whose nose is its up.
        const Object& kite;
        const Object& tgT2; ///< Where a tangle's lines meet.
        /// What is filmed under a control lock, outside a duel and in one.
        const Object& locked;
        const Object& lockedInDuel;
        /// Where the side view is filmed from.
        const Object& side;
    };

    struct Links {
        /// The base that is moved, the pivot on it that is turned by hand, and the camera on that.
        Object& camB;
        Object& mouseH;
        Camera& cam;
        Targets targets;
        const Object& eu;       ///< The player.
        const ui::Element& joy; ///< The look stick's handle.
        PostEffect& posP;
        Object& exTela; ///< Tints slow motion where there is no post effect.
    };

    /// A row of the aim table.
    struct Aim;

    CamPipa(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "CamPipa"), links_(links) {}

    void fixedStep(float dt) override;
    void lateFrame(float dt) override;

private:
    void filmFlight(float dt);
    void aimByItself(float dt);
    void aim(const Aim& row, float lookRate, float dt);
    void filmFall(float dt);
    void filmLocked(float dt);
    void styleSlowMotion(float dt);
    void lookByHand(float dt);
    void takeByHand();
    void turnByHand(Vec2 degrees, float dt);
    /// Swings the camera round the player as far as the view has been turned by hand.
    void swingRound();
    void easeLens(float fieldOfView, float rate, float dt);

    Links links_;
    Object& camT_ = links_.cam.object();
    float downLmt_ = 45; ///< How far down the view can be turned by hand.
    /// Degrees that the view has been turned by hand, and the camera swung round the player with it, so
    /// that it still looks past the player and not into the wall behind.
    float swing_ = 0;
};

} // namespace game
