#include "scenes/city/bindings.h"

#include "scenes/common/operations.h"

namespace scenes {
namespace {

void bindCorner(const Hud& hud, const Features& f) {
    game::Menu& menu = f.pause.menu;
    hud.pause.button.onTap(OP(menu, PauseOn)).onTap(OP(f.movPlayer, Normalize)).onTap(OP_N(menu, Bip, 4));
    hud.quickBar.button.onTap(OP(menu, BarOn)).onTap(OP_N(menu, Bip, 3));
    hud.zoom.button.onTap(OP(f.movPlayer, ZoomTroca)).onTap(OP_N(menu, Bip, 3));
}

void bindKiteButton(const Hud& hud, const Features& f) {
    hud.kite.button.onTap(OP(f.movPlayer, InventOn))
        .onTap(OP(f.kite.body, Retoma))
        .onTap(OP(f.kite.line, LoadLinha))
        .onTap(OP_N(f.pause.menu, Bip, 4));
}

} // namespace

void bindSharedControls(const City& city, const Features& features) {
    bindCorner(city.hud, features);
    features.adverts.offerButton.onTap(OP(features.money, ReporBonus));
    bindKiteButton(city.hud, features);
    features.kite.viewButton.onTap(OP(features.movPlayer, mudaCam)).onTap(OP_N(features.pause.menu, Bip, 3));
}

} // namespace scenes
