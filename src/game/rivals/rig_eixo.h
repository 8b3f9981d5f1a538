#pragma once

#include "engine/render/renderer.h"
#include "game/kite/flight_axis.h"
#include "game/kite/reel_hands.h"
#include "game/rivals/rig_part.h"

#include <span>

namespace game {

/// A rig's reel, flight axis and mind: it picks something to do every few seconds, attacks the player's
/// kite when its die allows, and keeps its own kite in the sky.
class RigEixo : public RigPart {
public:
    struct Links {
        Object& eixoA; ///< The pivot at the hand.
        Object& eixoZ; ///< The kite point.
        ReelHands::Links hands;
        Object& bot; ///< The flyer.
        const Renderer& botRend;
        const Object& euPip; ///< The player's kite.
        const Object& embP;  ///< Where the last tangle was.
        /// What it picks from on a short line, and on a long one.
        std::span<const ReelAction> actVai, actVem;
    };

    RigEixo(Object& object, Game& game, Rig rig, const Links& links);

    void fixedStep(float dt) override;
    void onActiveChanged(bool active) override;

    /// Picks an action, and a roll to steer for, by the length of the line.
    void ActPack01();
    /// Picks steering or a spin.
    void ActPack02();

private:
    void reset();
    void stepTangled(float dt);
    void fly(float dt);
    void faceKite(float dt);

    void decide(float dt);
    bool mayAttack(float distAtack) const;
    void attack(float dt);
    void wander(float dt);
    void keepInWindow();
    void steerTo(float roll);

    void settle(float dt);
    void act(float dt);
    void steer(float dt);
    void pull(float dt);
    void spin(float dt);

    Links links_;
    RigState::Eixo& eixo_ = own.eixo;
    FlightAxis axis_{links_.eixoA, links_.eixoZ};
    ReelHands hands_{links_.hands};

    bool estab_ = false;  ///< The kite is left to settle.
    bool ataque_ = false; ///< It is attacking.
    float randT_ = 0;     ///< Seconds since the last choice.
    float tempPp_ = 0;    ///< Seconds into the spin.
};

} // namespace game
