#pragma once

#include "game/kite/eixo.h"
#include "game/kite/linha.h"
#include "scenes/city/city.h"

namespace scenes {

/// The screen while a kite is flown: the reel's buttons, the state of the line, and the tug-of-war.
struct KiteHud {
    struct Tug {
        ui::Element& pack;
        ui::Image& bar;
        ui::Element& marker;
        ui::Element& hint;
        ui::Element& hintArrow;
        ui::Button& heave;
        ui::Element& pullBack;
    };

    Tug tug;
    game::Eixo::Buttons buttons;
    ui::Button& view;
    game::Eixo::Gauge gauge;
    game::Linha::Display line;
    ui::Text& shieldText;
};

KiteHud buildKiteHud(const City& city);

/// Binds all but the view button.
void bindReel(const City& city, const KiteHud& hud, game::Eixo& eixo);

} // namespace scenes
