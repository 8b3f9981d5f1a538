#pragma once

#include "engine/audio/audio_source.h"
#include "game/state/behaviour.h"

namespace game {

/// A tyre: raises dust or a splash, with a sound, on each surface that it comes onto.
class Pneu : public Behaviour {
public:
    struct Links {
        const Object& roda; ///< Where the effects appear.
        Spawner dust, splash;
        AudioSource& aud;
        ClipRef soft, hard, water;
    };

    Pneu(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Pneu"), links_(std::move(links)) {}

    void onTriggerEnter(const Collider& other) override;

private:
    void touch(const Spawner& effect, const ClipRef& clip);
    /// Switches the sound off after a contact.
    Sequence PosContato();

    Links links_;
};

} // namespace game
