#include "game/goods/invent_zones.h"

#include "engine/physics/collider.h"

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
    links_.shop.rules.setEnabled(state.invent.areaBuy);
}

void InventZones::onTriggerEnter(const Collider& other) {
    const bool onFoot = state.movPlayer.onFoot();
    if (onFoot && state.pipa.x1 == DuelState::None) {
        if (other.named(BikeEnter)) links_.btn.bicycle.show();
        if (other.tagged(EnterCar)) links_.btn.car.show();
        if (other.tagged(Respawn)) links_.btn.wardrobe.show();
    }
    if (other.named(AreaBuy) && onFoot) setInShop(true);
    if (other.named(LojaPipa)) setAtStall(true);
    if (other.named(NpcTrig)) links_.obst.enable();
}

void InventZones::onTriggerExit(const Collider& other) {
    if (other.named(BikeEnter) || other.tagged(EnterCar)) BkBotaoOff();
    if (other.tagged(Respawn)) links_.btn.wardrobe.hide();
    if (other.named(AreaBuy)) setInShop(false);
    if (other.named(LojaPipa)) setAtStall(false);
    if (other.named(NpcTrig)) links_.obst.disable();
}

void InventZones::BkBotaoOff() {
    links_.btn.bicycle.hide();
    links_.btn.car.hide();
}

void InventZones::setInShop(bool inside) {
    state.invent.areaBuy = inside;
    links_.btn.shop.setShown(inside);
    links_.shop.rules.setEnabled(inside);
    links_.shop.light.setEnabled(inside && state.save.playerArea == PermanentShopArea);
    if (inside) return;
    state.loja.open = false;
    links_.shop.buyOff.hide();
}

void InventZones::setAtStall(bool there) {
    links_.shop.lojaPack.setShown(there);
    links_.shop.stallLight.setEnabled(there);
}

} // namespace game
