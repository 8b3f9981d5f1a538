#pragma once

#include "engine/render/light.h"
#include "game/state/behaviour.h"

namespace game {

/// Opens the reward chest while the player stands at it. It sits on the clock's trigger.
class MenuChest : public Behaviour {
public:
    struct Links {
        Object& bauTmp; ///< The lid.
        Object& cash;
        Light& cashLuz;  ///< The glow of the cash.
        Object& intoBau; ///< What shows inside.
        Spawner coins;
        const Object& coinsAt;
    };

    MenuChest(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Menu"), links_(links) {}

    void frame(float dt) override;
    void onTriggerEnter(const Collider& other) override;

private:
    Links links_;
};

} // namespace game
