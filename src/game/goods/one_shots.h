#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

#include <span>

namespace game {

/// The sound of a blow. It removes its object when it has been heard.
class HitSom : public Behaviour {
public:
    /// It plays one of `som` at random.
    HitSom(Object& object, Game& game, AudioSource& aud, std::span<const ClipRef> som)
        : Behaviour(object, game, "HitSom"), aud_(aud), som_(som) {}

    void start() override { run(TimeDestro()); }

private:
    Sequence TimeDestro();

    AudioSource& aud_;
    std::span<const ClipRef> som_;
};

/// The notice that an area is closed. It throbs, and removes its object after two seconds.
class Locked : public Behaviour {
public:
    Locked(Object& object, Game& game, ui::Element& child, ui::Text& txt)
        : Behaviour(object, game, "Locked"), child_(child), txt_(txt) {}

    void start() override { run(TimeDestro()); }
    void frame(float dt) override;

private:
    Sequence TimeDestro();

    ui::Element& child_;
    ui::Text& txt_;
    float timeD_ = 0; ///< Seconds since it appeared.
};

} // namespace game
