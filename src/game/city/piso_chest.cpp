/*
 * Named trigger zones drive the chest: placing zones move it, an outer zone shows it, an inner one
 * opens it, and a third offers the cash button. Once the reward is taken, the whole group is moved
 * out of reach.
 */
#include "game/city/piso_chest.h"

#include "game/city/zone_names.h"

namespace game {
namespace {

constexpr Vec3 OutOfReach{0, 0, 256};

} // namespace

void PisoChest::onTriggerEnter(const Collider& other) {
    if (other.named("BauFar")) links_.bauGo.show();
    if (other.named("BauNear")) {
        state.menu.bau = ChestState::Open;
        closeQuickBar();
    }
    if (other.named("BotaoCash")) {
        links_.btnCash.show();
        run(BauBtn());
    }
    // "Adp03" gives 3 and so uses `adp[2]`; a name that does not match gives 0 and moves nothing.
    if (const int place = numberIn(other, "Adp", PlaceCount); place && state.menu.bau != ChestState::Taken)
        links_.group.setPose(links_.adp.at(place - 1));
}

void PisoChest::onTriggerExit(const Collider& other) {
    if (other.named("BauFar")) links_.bauGo.hide();
    if (other.named("BauNear")) {
        state.menu.bau = ChestState::Idle;
        links_.puff(links_.cash.pose());
        run(CloseBau());
    }
    if (other.named("BotaoCash")) links_.btnCash.hide();
}

void PisoChest::AdPego() {
    links_.btnCash.hide();
    links_.group.setPosition(OutOfReach);
    links_.bauGo.hide();
    links_.puff(links_.peP.pose());
    links_.reward(links_.peP.pose());
    run(PosPego());
}

Sequence PisoChest::BauBtn() {
    for (int beat = 0; beat < 8; ++beat) {
        co_await wait(0.2f);
        links_.useBtn.setScale(beat % 2 == 0 ? 1.2f : 1);
    }
}

Sequence PisoChest::CloseBau() {
    co_await wait(0.2f);
    links_.bauTmp.setLocalRotation(shutLid());
    links_.cash.setLocalPosition(StowedCash);
    links_.cashLuz.disable();
    links_.cashLuz.intensity = 0;
    links_.intoBau.hide();
}

Sequence PisoChest::PosPego() {
    // Leaving "BauNear" writes `Idle`, so `Taken` has to be written after that, or the next
    // placing zone would bring the chest back.
    co_await wait(0.4f);
    state.menu.bau = ChestState::Taken;
    run(CloseBau());
}

} // namespace game
