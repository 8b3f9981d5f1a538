/*
 * Turns the player's trigger contacts into prompts and shop state. Vehicles and the wardrobe go
 * through arrive() and leave(): an offer that cannot be made on entry stays due, and fixedStep()
 * makes it once the player is on foot and out of a duel. The shop and the stall are switched
 * directly on entry and exit.
 */
#include "game/goods/invent_zones.h"

#include "engine/physics/collider.h"

#include <utility>

namespace game {
namespace {

constexpr const char* BikeEnter = "BikeEnter";
constexpr const char* EnterCar = "EnterCar";
constexpr const char* Respawn = "Respawn";
constexpr const char* AreaBuy = "AreaBuy";
constexpr const char* LojaPipa = "LojaPipa";
constexpr const char* NpcTrig = "NpcTrig";
constexpr int PermanentShopArea = 1;

} // namespace

Sequence InventZones::Ini() {
    setAtStall(false);
    co_await wait(1);
    // A player who entered the shop during the wait keeps its rules running; otherwise they go off
    // until the next entry.
    links_.shop.rules.setEnabled(state.invent.areaBuy);
}

void InventZones::fixedStep(float) {
    // A player who came in with a kite out, in a vehicle or in a duel, and stays, is offered it once free:
    // no new entry would come while they stand there.
    if (!mayBeOffered()) return;
    for (Offer* offer : {&bicycle_, &car_, &wardrobe_})
        if (std::exchange(offer->due, false)) offer->prompt.show();
}

bool InventZones::mayBeOffered() const {
    return state.movPlayer.onFoot() && state.pipa.x1 == DuelState::None;
}

void InventZones::arrive(Offer& offer) {
    // Someone who drives in gets no prompt yet but a due offer; dismounting inside the place
    // brings the prompt at the next fixed step.
    offer.due = !mayBeOffered();
    if (!offer.due) offer.prompt.show();
}

void InventZones::leave(Offer& offer) {
    // Without this, the prompt could appear after the player has gone.
    offer.due = false;
    offer.prompt.hide();
}

void InventZones::onTriggerEnter(const Collider& other) {
    if (other.named(BikeEnter)) arrive(bicycle_);
    if (other.tagged(EnterCar)) arrive(car_);
    if (other.tagged(Respawn)) arrive(wardrobe_);
    // Nothing is kept due here: a player who enters in a vehicle and dismounts inside has to enter
    // again.
    if (other.named(AreaBuy) && state.movPlayer.onFoot()) setInShop(true);
    if (other.named(LojaPipa)) setAtStall(true);
    if (other.named(NpcTrig)) links_.obst.enable();
}

void InventZones::onTriggerExit(const Collider& other) {
    // Leaving either vehicle's place withdraws both offers, due ones included.
    if (other.named(BikeEnter) || other.tagged(EnterCar)) BkBotaoOff();
    if (other.tagged(Respawn)) leave(wardrobe_);
    if (other.named(AreaBuy)) setInShop(false);
    if (other.named(LojaPipa)) setAtStall(false);
    if (other.named(NpcTrig)) links_.obst.disable();
}

void InventZones::BkBotaoOff() {
    leave(bicycle_);
    leave(car_);
}

void InventZones::setInShop(bool inside) {
    state.invent.areaBuy = inside;
    links_.btn.shop.setShown(inside);
    links_.shop.rules.setEnabled(inside);
    links_.shop.light.setEnabled(inside && state.save.playerArea == PermanentShopArea);
    // Leaving also closes an open shop, so neither its state nor its panel outlasts the visit.
    if (inside) return;
    state.loja.open = false;
    links_.shop.buyOff.hide();
}

void InventZones::setAtStall(bool there) {
    links_.shop.lojaPack.setShown(there);
    links_.shop.stallLight.setEnabled(there);
}

} // namespace game
