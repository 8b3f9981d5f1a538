#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "game/goods/kite_slots.h"
#include "game/goods/swing.h"
#include "game/state/behaviour.h"

namespace game {

/// The kite inventory: it collects the kites that touch the player, offers them on a wheel, and keeps the
/// strength of the player's line.
class Invent : public Behaviour {
public:
    struct Wheel {
        ui::Element& invPack; ///< The whole panel.
        ui::Element& setRot;  ///< Turns to point at the selected slot.
        ui::Element& mark;    ///< Pulses.
        ui::Button& use;
        ui::Text& count;
        Component& luzPip; ///< Lights the kite.
    };

    struct Kite {
        Object& object;
        MaterialRef myMat; ///< Carries the design that will fly.
        /// The editor's models, which fly instead while they are shown, and the second of them.
        const Object& ownMade;
        const Object& ownMadeRaia;
    };

    struct Readouts {
        ui::Text& strength;
        ui::Text& shields;
        ui::Text& countOnFoot;
    };

    struct Sound {
        AudioSource& aud;
        ClipRef bonus, pickUp;
    };

    struct Links {
        KiteSlots slots;
        Wheel wheel;
        Kite kite;
        Readouts hud;
        Sound som;
        TextureRef extraDesign; ///< Of an extra-kite pick-up.
    };

    /// A cut kite that can be collected. Its object's name is the one that its collider goes by.
    struct Copy {
        Object& clone;
        MaterialRef matClone; ///< Carries its design.
        /// Whose it is, if it comes down the player's line.
        Rig caughtFrom = Rig::None;
    };

    /// The object carries the player's trigger.
    Invent(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Invent"), links_(std::move(links)) {}

    void collects(Copy copy) { copies_.push_back(std::move(copy)); }

    void start() override;
    void frame(float dt) override;
    void onTriggerEnter(const Collider& other) override;

    /// Selects slot 1..8.
    void Slot(int slot);
    /// Takes the selected kite out to fly it.
    void InvReady();
    /// Closes the wheel without a kite.
    void FechaInv();
    /// Straightens the slots' pictures.
    void Centra();
    /// Refreshes the wheel, and selects the first kite.
    void Abrindo();

private:
    /// Loads the line's strength and the shield charges.
    Sequence Ini();
    void stepWheel(float dt);
    void chooseTail();
    void putKiteAway();
    void collect(const TextureRef& design);
    /// Stores a kite in the first free slot; without one, it is lost.
    void Adiciona(const TextureRef& design);

    Links links_;
    KiteSlots& slots_ = links_.slots;
    InventState& invent_ = state.invent;
    std::vector<Copy> copies_;
    Swing swing_{1.2f};
    int slotChange_ = 1; ///< The selected slot.
};

} // namespace game
