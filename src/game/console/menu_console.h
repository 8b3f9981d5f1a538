#pragma once

#include "engine/ui/controls.h"
#include "game/state/behaviour.h"

namespace game {

/// Reveals, opens and closes the hidden console. It must step before `DevTest`.
class MenuConsole : public Behaviour {
public:
    struct Links {
        Object& consoleButton;
        Object& devMod;        ///< The console's panel.
        ui::TextField& consol; ///< Its field.
    };

    MenuConsole(Object& object, Game& game, Links links) : Behaviour(object, game, "Menu"), links_(links) {}

    void frame(float dt) override;

    /// The hidden switch: from its fifth press on, the console's button shows.
    void ConsoleOn();
    /// Opens the console, and closes it. `DevTest` hangs on the panel, and so runs only in between.
    void DevOn();
    void DevOff();

private:
    Links links_;
    int consolHit_ = 0; ///< Presses of the hidden switch.
};

} // namespace game
