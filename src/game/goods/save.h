#pragma once

#include "game/goods/kite_slots.h"
#include "game/state/behaviour.h"

namespace game {

/// Loads and saves the inventory, and sees that the player never begins a game without a kite.
class Save : public Behaviour {
public:
    struct Links {
        KiteSlots slots;
        const Object& eu;       ///< The player.
        Spawner extra;          ///< Of an extra-kite pick-up.
        TextureRef extraDesign; ///< What such a pick-up leaves in a slot.
        Object& txt;            ///< The notice that a save is running.
        ui::Text& saveTxt;      ///< Its words.
    };

    /// The object carries the player's trigger.
    Save(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Save"), links_(std::move(links)) {}

    /// The component runs for the first second of a game, to set itself up, and is then switched off.
    void switchesOff(Component& component) { mono_.push_back(&component); }

    void start() override;
    void onTriggerEnter(const Collider& other) override;

    void SaveStart();
    /// Hands out more kites to a duellist who is running out.
    void X1reload();

private:
    Sequence Ini();
    /// Loads the slots one after another.
    Sequence NameLoad();
    /// Hands out three starter kites if they are needed, and saves.
    Sequence SeZero();
    /// Saves the money and the slots, and shows that it has.
    Sequence CheckSave();
    bool shortInDuel() const;

    Links links_;
    KiteSlots& slots_ = links_.slots;
    std::vector<Component*> mono_;
    /// The slots are being loaded or stocked. That always ends in a save, which serves for any asked
    /// meanwhile.
    bool filling_ = true;
    /// Saves whose notice is up: the last to end takes it down.
    int notices_ = 0;
};

} // namespace game
