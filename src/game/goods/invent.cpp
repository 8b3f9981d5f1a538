/*
 * Moves kites between the world, the inventory's slots and the player's hand. Touching a kite
 * stores its design through Adiciona(); the wheel's Slot() copies a design to the flying kite's
 * material, and InvReady() then empties the slot. Touching the dock with that kite on its line
 * stores the design again. The open flag, strength and shields live in state.invent, which other
 * classes share.
 */
#include "game/goods/invent.h"

#include "game/goods/pick_ups.h"
#include "game/state/keys.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int PlainLineStrength = 100;
constexpr int FreeShields = 2;
constexpr int ExperiencePerKite = 5;

} // namespace

void Invent::start() {
    Abrindo();
    run(Ini());
}

Sequence Invent::Ini() {
    invent_.hpSave = prefs.read(key::HpSave);
    invent_.shield = prefs.read(key::Shield);
    co_await wait(1);
    // Takes hpSave as it is after the wait, so a change made meanwhile counts. A stored 0 gives a
    // strength of 100, and a stored 150 stays 150.
    invent_.hp = std::max(invent_.hpSave, PlainLineStrength);
    if (invent_.shield <= 0) invent_.shield = FreeShields;
    co_await wait(0.4f);
    invent_.hpSave = std::max(invent_.hpSave, PlainLineStrength);
}

void Invent::frame(float dt) {
    links_.hud.strength.set(fmt::format("{}%", invent_.hp));
    links_.hud.shields.set(std::to_string(invent_.shield));
    slots_.recount();
    if (invent_.open) stepWheel(dt);
    links_.wheel.luzPip.setEnabled(invent_.open);
    // The panel can be hidden while the wheel stays open; the selection still runs and the panel
    // returns when the conditions hold again.
    links_.wheel.invPack.setShown(invent_.open && state.eixo.ativo &&
                                  state.menu.movOff != ControlLock::Locked);
    if (state.movPlayer.onFoot()) links_.hud.countOnFoot.set(std::to_string(invent_.vagaQuant));
}

void Invent::stepWheel(float dt) {
    // Kites may arrive, or get their designs, while the wheel is open.
    Slot(slots_.occupied(slotChange_) ? slotChange_ : slots_.firstOccupied().value_or(slotChange_));
    links_.wheel.count.set(std::to_string(invent_.vagaQuant));
    swing_.step(slots_.picture(slotChange_), links_.wheel.mark, dt);
    // Comes after Slot(), because the tail depends on the slot selected there.
    chooseTail();
}

void Invent::chooseTail() {
    // The editor's model decides while it is shown, otherwise the selected design does. A design
    // listed in raiTex gets a tail only if state.rabi.peixe is set; other designs always get one.
    const Kite& kite = links_.kite;
    const auto raias = slots_.catalogue.raiTex;
    const bool raia = kite.ownMade.shownSelf()
                          ? kite.ownMadeRaia.shownSelf()
                          : std::ranges::find(raias, slots_.design(slotChange_)) != raias.end();
    state.rabi.onOff = invent_.rabiOpt = !raia || state.rabi.peixe;
}

void Invent::Slot(int slot) {
    slotChange_ = slot;
    links_.kite.myMat->texture = slots_.design(slot);
    // Each of the eight slots is 45 degrees on: slot 1 gives 0, and slot 3 gives -90.
    links_.wheel.setRot.setAngle(-360.0f / SlotCount * float(slot - 1));
    links_.wheel.use.usable = slots_.occupied(slot);
}

void Invent::InvReady() {
    // Closing the wheel stops stepWheel(), which would otherwise select another slot once this one
    // is empty and so change the design in hand.
    invent_.open = false;
    invent_.hp = invent_.hpSave;
    slots_.clear(slotChange_);
}

void Invent::FechaInv() {
    // Closed first, since an open wheel sets the tail again in every frame. The slots are
    // untouched, so no kite is lost.
    invent_.open = false;
    putKiteAway();
}

void Invent::Centra() {
    for (int slot = 1; slot <= SlotCount; ++slot) slots_.picture(slot).setAngle(0);
}

void Invent::Abrindo() {
    for (int slot = 1; slot <= SlotCount; ++slot) slots_.put(slot, slots_.design(slot));
    Slot(slots_.firstOccupied().value_or(slotChange_));
}

void Invent::onTriggerEnter(const Collider& other) {
    if (other.tagged(PipExtra::Tag)) collect(links_.extraDesign);
    if (other.tagged(RandBonus::Tag)) links_.som.aud.play(links_.som.bonus);
    const bool flying = state.movPlayer.movAct == PlayerMode::Kite && state.pipa.relo == KiteState::OnLine;
    if (other.named("MyFullDock") && flying && !invent_.open) {
        putKiteAway();
        // The player's own kite comes back without collect(), so it earns no experience.
        Adiciona(links_.kite.myMat->texture);
    }
    for (const Copy& copy : copies_) {
        if (!other.named(copy.clone.name)) continue;
        copy.clone.hide();
        // A kite caught on a line also ends that rig's catch, so the rig no longer counts it as
        // held.
        if (copy.caughtFrom != Rig::None) state.rig(copy.caughtFrom).rabi.aparo = CatchState::None;
        collect(copy.matClone->texture);
    }
}

void Invent::putKiteAway() {
    state.movPlayer.movAct = PlayerMode::OnFoot;
    links_.kite.object.hide();
    state.rabi.onOff = false;
}

void Invent::collect(const TextureRef& design) {
    // Experience is earned even when no slot is free and the kite itself is lost.
    state.menu.earnExperience(ExperiencePerKite);
    Adiciona(design);
}

void Invent::Adiciona(const TextureRef& design) {
    links_.som.aud.play(links_.som.pickUp);
    if (const auto slot = slots_.firstFree()) slots_.put(*slot, design);
}

} // namespace game
