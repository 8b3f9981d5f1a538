#include "game/goods/pick_ups.h"

namespace game {

void PickUp::onTriggerEnter(const Collider& other) {
    if (taken_ || !other.named("AuxInv")) return;
    taken_ = true;
    pay();
    // It jumps into the player's arms, where the inventory's narrower trigger meets it.
    object().setPosition(other.object().position());
    run(vanish());
}

void PickUp::fixedStep(float /*dt*/) {
    // One step is left for that meeting; any later one would count it twice.
    if (taken_ && ++stepsSinceTaken_ > 1) trigger_.disable();
}

Sequence PickUp::vanish() {
    co_await wait(0.1f);
    object().destroy();
}

} // namespace game
