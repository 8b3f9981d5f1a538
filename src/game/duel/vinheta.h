#pragma once

#include "engine/audio/audio_source.h"
#include "game/state/behaviour.h"

namespace game {

/// The jingle at the end of a duel, on an object that then removes itself.
class Vinheta : public Behaviour {
public:
    struct Links {
        AudioSource& aud;
        ClipRef won, lost;
    };

    Vinheta(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Vinheta"), links_(std::move(links)) {}

    void start() override { run(TimeDestro()); }

private:
    /// Plays, and in time destroys the object.
    Sequence TimeDestro() {
        co_await wait(0.2f);
        const Outcome outcome = state.x1arena.final;
        if (state.pipa.x1 != DuelState::None && outcome != Outcome::Open)
            links_.aud.play(outcome == Outcome::Won ? links_.won : links_.lost);
        co_await wait(12);
        object().destroy();
    }

    Links links_;
};

} // namespace game
