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
    void fixedStep(float dt) override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    /// Hides the buttons of both vehicles.
    void BkBotaoOff();

private:
    /// A button offered in a place while the player is there, on foot and out of a duel.
    struct Offer {
        Object& prompt;
        /// The player came in while it could not be offered, and has not left.
        bool due = false;
    };

    /// Gives the shop a second to hand the player the reel that they own.
    Sequence Ini();
    bool mayBeOffered() const;
    void arrive(Offer& offer);
    void leave(Offer& offer);
    void setInShop(bool inside);
    void setAtStall(bool there);

    Links links_;
    Offer bicycle_{links_.btn.bicycle}, car_{links_.btn.car}, wardrobe_{links_.btn.wardrobe};
};

} // namespace game
