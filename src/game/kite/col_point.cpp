/*
 * Turns contacts into shared state: the rig that the player's line tangles with, and colEx for
 * scenery.
 */
#include "game/kite/col_point.h"

#include "game/kite/contest.h"
#include "game/state/tags.h"

namespace game {

void ColPoint::onTriggerEnter(const Collider& other) {
    const Rig rig = rigOf(other);
    if (rig == Rig::None || !state.eixo.ativo || state.eixo.embol != Rig::None) return;
    const Vec3 contact = links_.sensor.nearestPointTo(other);
    // Sparks come before the next test, so a friendly line gives them too, without a tangle.
    links_.sparks({contact});
    if (isFriendly(rig, state) || !state.rig(rig).eixo.ativo) return;
    state.eixo.embol = rig;
    links_.pivoEmbol.setPosition(contact);
}

void ExCol::onTriggerEnter(const Collider& other) {
    if (other.tagged(tag::Cenario) || other.tagged(tag::Concreto)) state.movPlayer.colEx = 0.2f;
}

} // namespace game
