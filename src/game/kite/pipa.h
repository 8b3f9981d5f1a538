#pragma once

#include "engine/input/player_input.h"
#include "game/kite/kite_body.h"

namespace game {

/// The body of the player's kite.
class Pipa : public KiteBody {
public:
    struct Links {
        Collider& pipCol; ///< The assembly's trigger.
        /// Moving ends the watch over a falling kite.
        const PlayerInput& inp;
        Spawner groundHit;
    };

    Pipa(Object& assembly, Game& game, Parts parts, Links links);

    void fixedStep(float dt) override;
    void onTriggerEnter(const Collider& other) override;

    /// Puts the kite back on its line.
    void Retoma();
    /// In a duel, matches the rival's line strength to the player's.
    void HpX1();

private:
    void watchFall(float dt);
    /// The loose kite has come down.
    void Solo1();
    /// Follows a blow against the ground.
    Sequence PosHit();
    Sequence matchStrength(Rig rival);

    Links links_;
    float reloTime_ = 0; ///< Seconds since the cut.
};

} // namespace game
