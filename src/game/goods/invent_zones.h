#pragma once

#include "game/state/behaviour.h"

namespace game {

/// Offers the player what each place has: a vehicle to mount, a change of clothes, a shop.
class InventZones : public Behaviour {
public:
    struct Prompts {
        Object& bicycle;
        Object& car;
        Object& wardrobe;
        Object& shop;
    };

    struct Shop {
        Component& rules;
        Object& buyOff;   ///< Its panel.
        Component& light; ///< Only the permanent shop has one.
        Object& lojaPack; ///< The sign of a stall.
        Component& stallLight;
    };

    struct Links {
        Prompts btn;
        Shop shop;
        Component& obst; ///< Makes the companion walk round the player.
    };

    /// The object carries the player's trigger.
    InventZones(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Invent"), links_(links) {}

    void start() override { run(Ini()); }
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    /// Hides the buttons of both vehicles.
    void BkBotaoOff();

private:
    /// Gives the shop a second to hand the player the reel that they own.
    Sequence Ini();
    void setInShop(bool inside);
    void setAtStall(bool there);

    Links links_;
};

} // namespace game
