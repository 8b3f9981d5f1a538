/*
 * Answers a wheel's contact with a surface by an effect and a sound chosen from the surface's tag.
 */
#include "game/vehicles/pneu.h"

#include "game/state/tags.h"

namespace game {

void Pneu::onTriggerEnter(const Collider& other) {
    const auto anyOf = [&](std::initializer_list<const char*> tags) {
        return std::ranges::any_of(tags, [&](const char* tag) { return other.tagged(tag); });
    };
    if (anyOf({tag::Chao, tag::Bot})) touch(links_.dust, links_.soft);
    if (anyOf({tag::Concreto, tag::Cenario, tag::Madeira, tag::Finish})) touch(links_.dust, links_.hard);
    if (other.tagged(tag::Agua)) touch(links_.splash, links_.water);
}

void Pneu::touch(const Spawner& effect, const ClipRef& clip) {
    // The source is switched off between contacts, so it has to be enabled before it can play.
    links_.aud.enable();
    effect(links_.roda.pose());
    run(PosContato());
    links_.aud.playIfSilent(clip);
}

Sequence Pneu::PosContato() {
    co_await wait(2);
    // A clip still playing is not cut off; the source then stays on until a later contact's check.
    if (!links_.aud.playing()) links_.aud.disable();
}

} // namespace game
