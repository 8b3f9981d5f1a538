/*
 * A ground contact updates the surface flag first, and a foot contact then picks its step clip by
 * that flag.
 */
#include "game/city/piso.h"

#include "game/state/tags.h"

namespace game {

void Piso::onTriggerEnter(const Collider& other) {
    if (isGroundOrScenery(other)) touchGround(other);
    if ((other.named("PeDir") || other.named("PeEsq")) && !links_.aud.playing())
        links_.aud.play(random.pick(onChao_ ? links_.passoChao : links_.passoConcreto));
}

void Piso::touchGround(const Collider& ground) {
    onChao_ = ground.tagged(tag::Chao);
    const bool onOwnFeet = state.movPlayer.onFoot() || state.movPlayer.movAct == PlayerMode::Kite;
    // A capsule that is still grounded has only crossed onto another collider, so it gets no
    // landing.
    if (links_.cctr.grounded() || !onOwnFeet) return;
    links_.partic(links_.peP.pose());
    links_.aud.play(links_.pulo);
}

} // namespace game
