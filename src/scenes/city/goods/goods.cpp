/*
 * Builds the kite slots, the shop, the place prompts, the pick-up and save rules and the tutorial
 * into the city, and returns them as one Goods. Control runs through buildGoods: the outfit panel
 * comes first, because the slots are made from its pictures and buttons, and the shop needs both.
 * One KiteSlots then goes to the shop, to Invent and to Save, so that all three work on the same
 * stored state. Invent, InventZones and Save all sit on the player's sensor. The smaller helpers
 * each make one widget or light and hand back the part that the rules need.
 */
#include "scenes/city/goods/goods.h"

#include "art/sound/sounds.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/light.h"
#include "scenes/city/goods/pick_ups.h"
#include "scenes/city/player/shown_in_mode.h"
#include "scenes/common/wording.h"

namespace scenes {
namespace {

using namespace game;
using art::at;
using art::Icon;
namespace theme = art::theme;

// Invent and Save are both given this design for the extra kite, so they agree on it. The list of
// pipas must not be empty.
const TextureRef& extraDesign(const City& city) {
    return city.kit<art::KiteDesigns>().pipas.front();
}

/// The number of kites, on the kite button.
ui::Text& addCountBadge(const Fitting& f) {
    const ui::Layout corner = at(ui::anchor::TopRight, {-16, -16}, Vec2(46));
    ui::Element& badge = f.w.picture(f.city.hud.kite.element, corner, f.w.sprites.disc, theme::Bad).element();
    return f.w.label(badge, ui::Fill, "0", theme::sized(theme::Label, 26));
}

// Needs the outfit panel's wheel and slot buttons, and puts both the rules and their audio source
// on the sensor.
Invent& addInvent(const Fitting& f, const KiteSlots& slots, const OutfitPanel& outfit) {
    const auto& sounds = f.city.kit<art::Sounds>();
    Object& sensor = f.city.player.sensor;
    auto& invent = sensor.add<Invent>(
        f.city.game, Invent::Links{.slots = slots,
                                   .wheel = outfit.wheel,
                                   .kite{f.kite.kite, f.kite.design, f.kite.editor, f.kite.shapeable.raia},
                                   .hud{f.kite.strengthText, f.kite.shieldText, addCountBadge(f)},
                                   .som{sensor.add<AudioSource>(), sounds.bonus, sounds.pickUp},
                                   .extraDesign = extraDesign(f.city)});
    // Slots count from 1, as Numbered does. Each button gets two operations: Centra is registered
    // first, then Slot with the button's own number, and bind adds the click.
    for (int slot = 1; slot <= SlotCount; ++slot)
        f.bind(outfit.slotButtons[slot].onTap(OP(invent, Centra)), OP_N(invent, Slot, slot));
    return invent;
}

// Tells Invent of each kite that can be collected: the player's own landed one, and two for each
// rival, landed and caught.
void collectCutKites(Invent& invent, const PlayerKite& kite, std::span<const Rival> rivals) {
    invent.collects({kite.landed.object, kite.landed.design});
    int number = 0;
    for (const Rival& rival : rivals) {
        invent.collects({rival.landed.object, rival.landed.design});
        // Only the caught kite carries a rig. The number goes up before use, so the first rival
        // has rig 1 and the second rig 2; the order of the span decides which is which.
        invent.collects({rival.caught.object, rival.caught.design, rigNumbered(++number)});
    }
}

/// A hidden pill with an icon, and the text in it.
ui::Text& addNotice(const Fitting& f, const ui::Layout& layout, Icon icon) {
    ui::Element& pill = f.w.patch(f.city.hud.layers.top, layout, theme::Panel, 26).element();
    // All measures follow from the height. A pill of 190 by 48 gets an icon 33.6 wide and text of
    // size 24, in a label 190 - 67.2 = 122.8 wide, moved 19.2 to the right to clear the icon.
    const float side = layout.size.y;
    f.w.icon(pill, at(ui::anchor::Left, {0.6f * side, 0}, Vec2(0.7f * side)), icon, theme::Accent);
    // The caller gets the text, not the pill, so whoever shows the notice must show the text's
    // parent. That is why addSave and addZones pass the parent on as well.
    pill.hide();
    return f.w.label(pill, at({0.4f * side, 0}, layout.size - Vec2(1.4f * side, 0)), {},
                     theme::sized(theme::Label, side / 2));
}

Save& addSave(const Fitting& f, const KiteSlots& slots) {
    ui::Text& notice = addNotice(f, at(ui::anchor::Bottom, {0, 36}, {190, 48}), Icon::Save);
    return f.city.player.sensor.add<Save>(f.city.game, Save::Links{.slots = slots,
                                                                   .eu = f.city.player.root,
                                                                   .extra = extraKiteSpawner(f.city),
                                                                   .extraDesign = extraDesign(f.city),
                                                                   .txt = *notice.object().parent(),
                                                                   .saveTxt = notice});
}

PlacePrompts addPrompts(const Fitting& f) {
    ui::Element& onFoot = f.city.hud.layers.prompts.child("OnFoot");
    // The group follows the player's mode while each button is hidden by itself, so a prompt is
    // seen only when both allow it.
    showInMode(f.city, onFoot.object(), PlayerMode::OnFoot);
    const auto prompt = [&](Vec2 place, Icon icon) -> ui::Button& {
        const art::IconButton made =
            f.w.roundButton(onFoot, at(ui::anchor::BottomRight, place, Vec2(116)), icon, theme::Good);
        made.element.hide();
        return made.button;
    };
    // Filled by position with three references of one type: bicycle, car, wardrobe. A swap would
    // still compile.
    return {prompt({-216, 262}, Icon::Bike), prompt({-340, 200}, Icon::Car),
            prompt({-86, 372}, Icon::Hanger)};
}

/// A warm light over the player's head, switched off.
Light& addLamp(const Player& player) {
    // Hangs on the player's root and so moves along. addZones calls this twice, which gives the
    // shop and the stall a lamp each.
    auto& lamp = player.root.child("ShopLamp", {0, 24, 6}).add<Light>(Light::Kind::Lamp);
    lamp.color = rgb(0xFFE2B0);
    lamp.intensity = 0.35f;
    lamp.disable();
    return lamp;
}

// The sign, the obstacle and both lamps start hidden or disabled, and InventZones holds them from
// then on.
InventZones& addZones(const Fitting& f, const PlacePrompts& prompts, const Shop& shop) {
    const Player& player = f.city.player;
    ui::Text& sign = addNotice(f, at(ui::anchor::Top, {0, -130}, {340, 64}), Icon::Shop);
    say(f.city, sign, {"Loja de pipas", "Kite shop", "Tienda de cometas"});
    auto& obstacle = player.root.add<NavObstacle>(Vec3(6, 18, 6));
    obstacle.disable();
    return player.sensor.add<InventZones>(
        f.city.game, InventZones::Links{.btn{prompts.bicycle.object(), prompts.car.object(),
                                             prompts.wardrobe.object(), shop.open.object()},
                                        .shop{.rules = shop.rules,
                                              .buyOff = shop.panel.object(),
                                              .light = addLamp(player),
                                              .lojaPack = *sign.object().parent(),
                                              .stallLight = addLamp(player)},
                                        .obst = obstacle});
}

} // namespace

Goods buildGoods(const City& city, Menu& menu, const PlayerKite& kite, std::span<const Rival> rivals) {
    const Fitting fitting{city, city.kit<art::Widgets>(), kite, menu};
    const auto& designs = city.kit<art::KiteDesigns>();
    const OutfitPanel outfit = buildOutfitPanel(fitting);
    const KiteSlots slots(city.game.state.invent, {designs.none, designs.pipas, designs.raias},
                          outfit.slotPictures, outfit.slotButtons);
    const Shop shop = buildShop(fitting, slots, outfit);
    const PlacePrompts prompts = addPrompts(fitting);
    Invent& invent = addInvent(fitting, slots, outfit);
    collectCutKites(invent, kite, rivals);
    // A braced list is evaluated from left to right, so the zones join the sensor before Save
    // does.
    return {invent,
            addZones(fitting, prompts, shop),
            addSave(fitting, slots),
            buildTutorial(fitting),
            outfit,
            shop,
            prompts};
}

} // namespace scenes
