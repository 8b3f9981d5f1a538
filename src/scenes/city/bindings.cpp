/*
 * Ties the taps on the shared controls to the operations of several features. Each `onTap` adds
 * one more operation to a button, and a tap runs them in the order in which they were added, so
 * the order within a chain is part of the behaviour. `bindSharedControls` goes through the groups
 * once, when the features have been built; the operations themselves wait for a tap.
 */
#include "scenes/city/bindings.h"

#include "scenes/common/operations.h"

namespace scenes {
namespace {

void bindCorner(const Hud& hud, const Features& f) {
    game::Menu& menu = f.pause.menu;
    hud.pause.button.onTap(OP(menu, PauseOn)).onTap(OP(f.movPlayer, Normalize)).onTap(OP_N(menu, Bip, 4));
    hud.quickBar.button.onTap(OP(menu, BarOn)).onTap(OP_N(menu, Bip, 3));
    hud.map.button.onTap(OP(f.map, MapOn)).onTap(OP_N(menu, Bip, 4));
    hud.zoom.button.onTap(OP(f.movPlayer, ZoomTroca)).onTap(OP_N(menu, Bip, 3));
}

void bindKiteButton(const City& city, const Features& f) {
    // `InventOn` has to come first: the operations added below look at what it has done to
    // `invent.open`.
    ui::Button& button = city.hud.kite.button.onTap(OP(f.movPlayer, InventOn));
    // Inside a shop the button opens that instead, and no kite is taken in hand.
    for (const ui::Operation& operation :
         {OP(f.goods.save, X1reload), OP(f.goods.invent, Abrindo), OP(f.kite.body, Retoma),
          OP(f.kite.line, LoadLinha), OP(f.goods.outfit.rules, RabiRepo)})
        button.onTap({operation.name, [call = operation.call, &invent = city.game.state.invent] {
                          // Tested at each tap, not at binding, which is why `invent` is held by
                          // reference. The call is copied, since the list that the loop runs over
                          // is gone by then.
                          if (invent.open) call();
                      }});
    button.onTap(OP(f.map, MapOff)).onTap(OP_N(f.pause.menu, Bip, 4));
}

void bindWheel(const Features& f) {
    const OutfitPanel& outfit = f.goods.outfit;
    outfit.wheel.use.onTap(OP(f.goods.invent, InvReady))
        .onTap(OP(outfit.rules, SoltarFechar))
        .onTap(OP(f.goods.tutorial, OpenTuto))
        .onTap(OP(f.movPlayer, PipOn))
        .onTap(OP(f.kite.body, HpX1))
        .onTap(OP_N(f.pause.menu, Bip, 1));
    // Both ways out of the wheel run `SoltarFechar`, but only this one calls on the interstitial.
    outfit.close.onTap(OP(f.goods.invent, FechaInv))
        .onTap(OP(outfit.rules, SoltarFechar))
        .onTap(OP(f.adverts.interstitial, InvAdRun))
        .onTap(OP_N(f.pause.menu, Bip, 2));
}

void bindShop(const Features& f) {
    const Shop& shop = f.goods.shop;
    shop.open.onTap(OP(f.movPlayer, InventOn)).onTap(OP_N(f.pause.menu, Bip, 4));
    // The shop closes before the save starts, so that what is saved is the state after closing.
    shop.close.onTap(OP(shop.rules, FechaLoja))
        .onTap(OP(f.goods.save, SaveStart))
        .onTap(OP_N(f.pause.menu, Bip, 2));
}

void bindMounting(const Features& f) {
    // `BkBotaoOff` serves both prompts, and runs after the mount whatever came of it.
    f.goods.prompts.bicycle.onTap(f.vehicles.bicycle.mount).onTap(OP(f.goods.zones, BkBotaoOff));
    f.goods.prompts.car.onTap(f.vehicles.car.mount).onTap(OP(f.goods.zones, BkBotaoOff));
}

void bindWardrobe(const Hud& hud, const Features& f) {
    for (ui::Button* button : {&hud.clothes.button, &f.goods.prompts.wardrobe})
        button->onTap(OP(f.map, MapOff)).onTap(OP(f.zones, Personaliza)).onTap(OP_N(f.pause.menu, Bip, 4));
    f.wardrobe.close.onTap(OP(f.zones, ClosePersona)).onTap(OP_N(f.pause.menu, Bip, 2));
}

} // namespace

void bindSharedControls(const City& city, const Features& features) {
    bindCorner(city.hud, features);
    // `buildAdverts` has already bound `ShowAd` to this button, so the two money operations run
    // after it.
    features.adverts.offerButton.onTap(OP(features.money, ReporBonus)).onTap(OP(features.money, DinSom));
    bindKiteButton(city, features);
    bindWheel(features);
    bindShop(features);
    bindMounting(features);
    bindWardrobe(city.hud, features);
    features.kite.viewButton.onTap(OP(features.movPlayer, mudaCam)).onTap(OP_N(features.pause.menu, Bip, 3));
}

} // namespace scenes
