/*
 * Builds the reward chest of a city: one group that stands at a place, carrying its own zones, the
 * hidden chest and all that is inside it. The same lid, cash, glow and treasure go to two
 * components, MenuChest on the clock and PisoChest on the player's floor sensor, so what one does
 * to them the other meets. The zones that mark the places hang from a separate root and stay put
 * when the group moves. The cash button lives in the prompt layer and starts hidden.
 */
#include "scenes/city/zones/chest.h"

#include "art/district/district.h"
#include "art/district/props.h"
#include "art/sound/sounds.h"
#include "art/ui/widgets.h"
#include "game/city/piso_chest.h"
#include "game/flow/menu_chest.h"
#include "game/state/tags.h"
#include "scenes/city/zones/zone.h"
#include "scenes/common/operations.h"

namespace scenes {
namespace {

using game::PisoChest;

/// The cash moves in units of this many metres.
constexpr float CashUnit = 0.3f;
constexpr float Sight = 22;

// Makes one zone per place, Adp01 for index 0 and so on, and returns the poses in the same order.
// The radius is 22 + 1 = 23, a metre more than BauFar, so a player walking up to the chest enters
// the place's zone before the chest's own.
std::array<Pose, PisoChest::PlaceCount> addPlaces(const City& city) {
    Object& root = city.scene.create("ChestPlaces");
    std::array<Pose, PisoChest::PlaceCount> poses;
    for (int i = 0; i < PisoChest::PlaceCount; ++i) {
        poses[i] = layout::ChestPlaces[i].pose();
        // The companion keeps out of the first two.
        addRoundZone(root, fmt::format("Adp{:02}", i + 1), poses[i].position, Sight + 1,
                     i < 2 ? filter::Zone : PlayersZone);
    }
    return poses;
}

// The hinge takes the shut rotation and the model inside it the inverse, so the two cancel and the
// shut lid looks as modelled. Code that turns the hinge need not know how the model was made.
Object& addLid(const City& city, Object& chest) {
    Object& hinge = chest.child("Lid", art::ChestHinge);
    hinge.setLocalRotation(PisoChest::shutLid());
    art::addProp(hinge, city.library, art::modelChestLid)
        .setLocalRotation(glm::inverse(PisoChest::shutLid()));
    return hinge;
}

// The frame shrinks its contents to 0.3 and the model grows by 1 / 0.3, so the cash keeps its true
// size while a step of 1 in its local position covers 0.3 metres.
Object& addCash(const City& city, Object& chest) {
    Object& frame = chest.child("CashFrame", {0, 0.08f, 0.4f});
    frame.setLocalScale(CashUnit);
    Object& cash = frame.child("Cash", PisoChest::StowedCash);
    art::addProp(cash, city.library, art::modelCash).setLocalScale(1 / CashUnit);
    return cash;
}

Light& addGlow(Object& chest) {
    Light& glow = chest.child("Glow", {0, 1, 0.5f}).add<Light>(Light::Kind::Lamp);
    glow.color = shade(rgb(0xFFD870), 0.3f);
    glow.range = 1.5f;
    glow.intensity = 0;
    glow.disable();
    return glow;
}

// The button fills a holder, and it is the holder that is hidden. buildChest reaches it as the
// parent of the returned element, so another layer between the two would break that.
art::IconButton addCashButton(const City& city) {
    const auto& widgets = city.kit<art::Widgets>();
    ui::Element& holder =
        city.hud.layers.prompts.child("CashButton", art::at(ui::anchor::Right, {-140, -40}, Vec2(124)));
    holder.hide();
    const art::IconButton button = widgets.roundButton(holder, ui::Fill, art::Icon::Cash, art::theme::Good);
    widgets.icon(button.element, art::at({44, 44}, Vec2(52)), art::Icon::Video, art::theme::Accent);
    return button;
}

} // namespace

void buildChest(const City& city, ui::Operation showAdvert) {
    const auto places = addPlaces(city);
    Object& group = city.scene.create("Bau");
    group.setPose(places.front());
    addRoundZone(group, "BauFar", {}, Sight);
    addRoundZone(group, "BauNear", {}, 3);
    addRoundZone(group, "BotaoCash", {}, 2.2f);

    Object& chest = art::addProp(group, city.library, art::modelChest);
    chest.tag = game::tag::Madeira;
    chest.add<BoxCollider>(Vec3(0.95f, 0.8f, 0.6f), Touch::Solid, filter::World, Vec3(0, 0.4f, 0));
    chest.hide();
    Object& lid = addLid(city, chest);
    Object& cash = addCash(city, chest);
    Light& glow = addGlow(chest);
    Object& treasure = art::addProp(chest, city.library, art::modelTreasure);
    treasure.hide();
    auto& creak = treasure.add<AudioSource>(city.kit<art::Sounds>().chest);
    creak.playsWhenActive = true;
    creak.volume = 0.7f;
    city.clock.add<game::MenuChest>(
        city.game, game::MenuChest::Links{lid, cash, glow, treasure, city.effects.coins, cash});

    const art::IconButton button = addCashButton(city);
    auto& piso = city.player.floorSensor.object().add<PisoChest>(
        city.game, PisoChest::Links{.group = group,
                                    .adp = places,
                                    .bauGo = chest,
                                    .bauTmp = lid,
                                    .cash = cash,
                                    .cashLuz = glow,
                                    .intoBau = treasure,
                                    .btnCash = button.element.parent()->object(),
                                    .useBtn = button.element,
                                    .peP = city.player.root,
                                    .puff = city.effects.glint,
                                    .reward = city.effects.confetti});
    button.button.onTap(std::move(showAdvert)).onTap(OP(piso, AdPego));
}

} // namespace scenes
