#pragma once

#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

namespace game {

/// Draws the eye to the advert offer while it lasts: a badge that turns and shrinks, a blink and a pointer.
class MenuAdAlert : public Behaviour {
public:
    struct Links {
        ui::Element& badge;
        ui::Element& pointer;
        ui::Image& blinker;
        /// The blinker's two pictures.
        std::array<TextureRef, 2> spt;
    };

    MenuAdAlert(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Menu"), links_(std::move(links)) {}

    void frame(float dt) override;

private:
    void blink(float dt);

    Links links_;
    bool blinked_ = false;
    float pingP_ = 0; ///< Seconds since the last blink.
};

} // namespace game
