#pragma once

#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

namespace game {

/// The notice that the way ahead is closed. It removes itself.
class Locked : public Behaviour {
public:
    /// `child` is the part that pulses.
    Locked(Object& object, Game& game, ui::Element& child, ui::Text& txt)
        : Behaviour(object, game, "Locked"), child_(child), txt_(txt) {}

    void start() override { run(TimeDestro()); }

private:
    /// Words the notice, pulses it and ends it.
    Sequence TimeDestro();

    ui::Element& child_;
    ui::Text& txt_;
};

} // namespace game
