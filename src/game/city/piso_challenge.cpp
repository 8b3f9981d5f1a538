/*
 * Entering a rival's zone records that rival and opens the dialogue; leaving closes it again.
 */
#include "game/city/piso_challenge.h"

namespace game {

void PisoChallenge::onTriggerEnter(const Collider& other) {
    const Rig rival = challengerAt(links_.botCol, other);
    if (rival == Rig::None) return;
    // The rival is recorded even if `X1BotStart` then declines to open the dialogue.
    state.piso.botX1 = rival;
    X1BotStart();
}

void PisoChallenge::onTriggerExit(const Collider& other) {
    if (challengerAt(links_.botCol, other) != Rig::None) X1BotEnd();
}

void PisoChallenge::X1BotStart() {
    if (!state.movPlayer.onFoot() || state.menu.movOff != ControlLock::Free) return;
    state.save.x1Load = true;
    links_.x1Diag.show();
    closeQuickBar();
}

void PisoChallenge::X1BotEnd() {
    state.save.x1Load = false;
    links_.x1Diag.hide();
    // A duel in progress keeps its rival after the zone is left.
    if (state.pipa.x1 == DuelState::None) state.piso.botX1 = Rig::None;
}

} // namespace game
