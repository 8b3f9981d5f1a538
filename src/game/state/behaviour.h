#pragma once

#include "engine/math/easing.h"
#include "engine/scene/scene.h"
#include "game/state/game.h"

namespace game {

/// A component of the rules. It never calls another: they meet through the state, contacts and switches.
class Behaviour : public Component {
protected:
    /// `label` is the name under which its operations are bound, such as "Eixo" or "B07pip".
    Behaviour(Object& object, Game& game, std::string label)
        : Component(object, std::move(label)), game(game), state(game.state), prefs(game.prefs),
          random(game.random) {}

    float timeScale() const { return scene().clock.timeScale; }
    void setTimeScale(float scale) { scene().clock.timeScale = scale; }

    /// Closes the quick bar and ends its slow motion.
    void closeQuickBar() {
        state.menu.barOpt = false;
        setTimeScale(1);
    }

    Game& game;
    GameState& state;
    Preferences& prefs;
    Random& random;
};

} // namespace game
