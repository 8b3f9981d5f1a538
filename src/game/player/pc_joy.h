#pragma once

#include "engine/input/player_input.h"
#include "engine/ui/controls.h"
#include "game/state/behaviour.h"

namespace game {

/// The keys of a development run, on foot and with the kite.
class PcJoy : public Behaviour {
public:
    struct Links {
        PlayerInput& inp;
        /// The movement stick's own handle, and a second one that shows what the keys do.
        ui::Element& moveHandle;
        ui::Element& keyHandle;
        /// The steering stick and its handle.
        const ui::StickArea& steering;
        ui::Element& joyPip;
    };

    PcJoy(Object& object, Game& game, const Links& links) : Behaviour(object, game, "PcJoy"), links_(links) {}

    void frame(float dt) override;

private:
    void skipOpening();
    void walk();
    void showWalking();
    void steer();

    Links links_;
    bool walking_ = false;
};

} // namespace game
