#pragma once

#include "engine/physics/collider.h"
#include "game/state/behaviour.h"

namespace game {

/// The sensor on the last stretch of the player's line: a rival's tail that touches it tangles there.
class ColPoint : public Behaviour {
public:
    struct Links {
        /// Meets tails and nothing else.
        const ChainCollider& sensor;
        Object& pivoEmbol; ///< The knot of the tangle; it travels with the sensor.
        Spawner sparks;
    };

    ColPoint(Object& object, Game& game, Links links)
        : Behaviour(object, game, "ColPoint"), links_(std::move(links)) {}

    void onTriggerEnter(const Collider& other) override;

private:
    Links links_;
};

/// Feels for a wall close behind the player.
class ExCol : public Behaviour {
public:
    ExCol(Object& object, Game& game) : Behaviour(object, game, "ExCol") {}

    void onTriggerEnter(const Collider& other) override;
};

} // namespace game
