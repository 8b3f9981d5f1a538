#pragma once

#include "engine/anim/cloth.h"
#include "engine/input/player_input.h"
#include "engine/physics/collider.h"
#include "game/state/behaviour.h"

#include <optional>

namespace game {

/// The player's shirt: runs its cloth while it is seen, and blows it backwards. It sits with the shirt's
/// sensor and a renderer that is visible when the shirt is.
class Roupa : public Behaviour {
public:
    struct Links {
        /// The player's body, whose heading the wind blows against.
        const Object& eu;
        Cloth& roupa;
        const PlayerInput& inp;
        /// The sensor. The wind is worked out again each time it dips into the ground.
        BoxCollider& coli;
    };

    static constexpr Vec3 SensorAtRest{0.02f, 0.02f, 0.02f};

    Roupa(Object& object, Game& game, const Links& links) : Behaviour(object, game, "Roupa"), links_(links) {}

    void onTriggerEnter(const Collider& other) override;
    void onVisible() override;
    void onInvisible() override;

private:
    std::optional<float> windStrength() const;

    Links links_;
};

/// Dips the shirt's sensor into the ground at every other tick. It sits on the clock's trigger.
class MenuShirt : public Behaviour {
public:
    /// `roupaCol` is the shirt's sensor.
    MenuShirt(Object& object, Game& game, BoxCollider& roupaCol)
        : Behaviour(object, game, "Menu"), roupaCol_(roupaCol) {}

    void onTriggerEnter(const Collider& other) override;

private:
    BoxCollider& roupaCol_;
};

} // namespace game
