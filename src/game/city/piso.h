#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/refs.h"
#include "engine/physics/character_capsule.h"
#include "game/state/behaviour.h"

namespace game {

/// The floor: sounds the player's steps and landings. It sits on the trigger at the player's feet.
class Piso : public Behaviour {
public:
    using Steps = std::array<ClipRef, 4>;

    struct Links {
        const CharacterCapsule& cctr;
        const Object& peP; ///< Where dust rises.
        Spawner partic;    ///< The dust.
        AudioSource& aud;
        Steps passoChao;     ///< Steps on streets and earth.
        Steps passoConcreto; ///< Steps on anything else.
        ClipRef pulo;        ///< The landing.
    };

    Piso(Object& object, Game& game, const Links& links) : Behaviour(object, game, "Piso"), links_(links) {}

    void onTriggerEnter(const Collider& other) override;

private:
    void touchGround(const Collider& ground);

    Links links_;
    bool onChao_ = true; ///< The last ground touched was a street or earth.
};

} // namespace game
