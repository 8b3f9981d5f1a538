#pragma once

#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

namespace game {

/// The twelve seconds that open a game, and the curtain that covers every later control lock.
class MenuOpening : public Behaviour {
public:
    struct Links {
        ui::Image& cineImg; ///< The curtain.
        /// Closes in while the player is knocked down.
        ui::Element& knockDownFrame;
        /// Bars that close in while the curtain is drawn.
        ui::Element& letterbox;
        /// The handles of the two on-foot sticks.
        Refs<ui::Element, 2> ctrManche;
    };

    MenuOpening(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Menu"), links_(links) {}

    void start() override;
    void frame(float dt) override;

private:
    void countDown(float dt);
    void drawCurtain(float dt);
    void clearCurtain();

    Links links_;
    float cineT_ = 0; ///< Seconds into the curtain's cycle of covering and uncovering.
};

} // namespace game
