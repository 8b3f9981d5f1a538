/*
 * Entering an area reseats the companion after a short delay, unless her rules component is
 * enabled. Coming within her own trigger enables it.
 */
#include "game/city/piso_companion.h"

#include "game/city/zone_names.h"

namespace game {

void PisoCompanion::onTriggerEnter(const Collider& other) {
    if (areaOf(other)) run(AssitPoint());
    if (&other != &links_.muieC) return;
    atSeat_ = true;
    links_.rules.enable();
}

void PisoCompanion::onTriggerExit(const Collider& other) {
    if (&other != &links_.muieC) return;
    atSeat_ = false;
    // If she is no longer seated, her rules stay on when the player leaves.
    if (state.npc01.act == CompanionState::Seated) links_.rules.disable();
}

Sequence PisoCompanion::Ini() {
    co_await wait(0.2f);
    // A player who begins by her seat has already woken her.
    links_.rules.setEnabled(atSeat_);
    run(AssitPoint());
}

Sequence PisoCompanion::AssitPoint() {
    co_await wait(0.4f);
    // Tested after the wait, so a player who reaches her meanwhile does not see her put back.
    if (links_.rules.enabled()) co_return;
    links_.nav.disable();
    links_.muieT.setPose(links_.muieP[state.save.playerArea]);
    links_.muieAnim.setLayerWeight(1, 0.04f);
    links_.muieAnim.setInt("StandBy", 1);
}

} // namespace game
