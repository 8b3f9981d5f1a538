/*
 * While the chest is open, each frame moves the lid, cash and glow further towards their end
 * values, and each clock tick spawns coins; in other states nothing here moves.
 */
#include "game/flow/menu_chest.h"

#include "game/state/tick.h"

namespace game {

void MenuChest::frame(float dt) {
    if (state.menu.bau != ChestState::Open) return;
    links_.intoBau.show();
    links_.bauTmp.approachLocalRotation(euler(0, -90, 180), 2, dt);
    links_.cash.approachLocalPosition({0, 2.4f, -1.4f}, 2, dt);
    links_.cashLuz.enable();
    links_.cashLuz.intensity = approach(links_.cashLuz.intensity, 4, 2, dt);
}

void MenuChest::onTriggerEnter(const Collider& other) {
    if (isClockTick(other) && state.menu.bau == ChestState::Open) links_.coins(links_.coinsAt.pose());
}

} // namespace game
