#pragma once

#include "game/state/behaviour.h"

/// An empty scene and a fresh game, for trying components by themselves.
struct Bench {
    engine::Preferences prefs;
    game::Game game{.prefs = prefs};
    game::GameState& state = game.state;
    engine::Scene scene;

    /// Runs frames for that many seconds of real time; by default each holds one fixed step.
    void run(float seconds, float frameSeconds = engine::Clock::FixedStep);
};
