/*
 * Puts the companion into the city: her body and colliders, her kite rig, her dialogue, the arrow
 * that leads to her and the component that runs her rules. buildCompanion does the work in order,
 * because later parts hold references to earlier ones. Her root and colliders come first, then the
 * person and the rig, then the dialogue, and all of these go into Npc01::Links before Npc01 is
 * added. The buttons are bound last, since their taps call the finished component. What the caller
 * needs afterwards comes back as a Companion.
 */
#include "scenes/city/companion/companion.h"

#include "art/district/markers.h"
#include "art/district/motion.h"
#include "art/duel/duel_art.h"
#include "art/ui/widgets.h"
#include "engine/scene/follower.h"
#include "game/duel/npc01.h"
#include "scenes/city/layout.h"
#include "scenes/common/operations.h"
#include "scenes/common/wording.h"

#include <algorithm>

// Sizes and places under her root and the player's are in tenths of a metre.

namespace scenes {
namespace {

using art::at;
using art::Icon;
using game::Npc01;
namespace theme = art::theme;

constexpr Color Pink = rgb(0xFF6FD0);
constexpr game::Phrase Greeting{"E aí?", "What's up?", "¿Qué tal?"};
// At the root's scale of 0.1 this is 1.74 m. The sensor capsule is Height + 2 = 19.4 tall around a
// centre at Height / 2 - 1 = 7.7, so it runs from -2 to 17.4: from 20 cm under her soles to the
// top of her head.
constexpr float Height = 17.4f;

/// She feels for zones, vehicles and the pavement.
constexpr ContactFilter Sensor{layer::Person, layer::Zone | layer::World | layer::Vehicle | layer::Traffic};
/// The player's sensors and the car's feel her before they run into her.
constexpr ContactFilter ElbowRoom{layer::Person, layer::PlayerSensor | layer::Probe};

// The command goes to Npc01 as a whole. The icon is kept beside it because the follow row hands
// its icon over separately, to be swapped between two sprites.
struct CommandRow {
    Npc01::Command command;
    ui::Image& icon;
};

// Rows count from 0 at the top: y is 126, 32, -62 and -156, and a step of 94 for buttons 84 high
// leaves 10 between them. The label is made 70 narrower and pushed 32 to the right, which frees
// the left end for the icon. The caption starts empty, and its text travels to Npc01 inside the
// command.
CommandRow addCommand(const art::Widgets& w, ui::Element& panel, int row, Icon icon, Color color) {
    const art::TextButton made = w.textButton(panel, at({0, 126 - 94 * row}, {350, 84}), "", color);
    made.text.element().size.x -= 70;
    made.text.element().setPosition({32, 3});
    return {{made.button, made.text}, w.icon(made.element, at({-132, 3}, Vec2(52)), icon)};
}

// `parts` is what Npc01 works with. The two buttons stay outside it, as they are needed just for
// binding taps.
struct DialogueView {
    Npc01::Dialogue parts;
    ui::Button& open;
    ui::Button& close;
};

// The talk button lies on the prompts layer and the command panel on the panels layer, so each can
// be shown without the other. Both start hidden.
DialogueView addDialogue(const City& city) {
    const auto& w = city.kit<art::Widgets>();
    const art::IconButton opener = w.roundButton(
        city.hud.layers.prompts, at(ui::anchor::Right, {-250, 30}, Vec2(112)), Icon::Talk, Pink);
    opener.element.hide();

    ui::Element& panel = w.panel(city.hud.layers.panels, at(ui::anchor::Right, {-240, -40}, {394, 444}));
    panel.hide();
    say(city, w.ribbon(panel, 270), Greeting);
    // Made before the return statement because two fields need it, the command and its icon. The
    // other rows are added inside the braces, which are evaluated from left to right, so the
    // widgets are still created from the top row down.
    const CommandRow follow = addCommand(w, panel, 0, Icon::Walk, theme::Plain);
    return {.parts{.opener = opener.element.object(),
                   .alert = opener.icon,
                   .alertFrames = city.kit<art::DuelArt>().bubbles,
                   .panel = panel.object(),
                   .follow = follow.command,
                   .flyKite = addCommand(w, panel, 1, Icon::Kite, theme::Plain).command,
                   .duel = addCommand(w, panel, 2, Icon::Scissors, theme::Accent).command,
                   .dismiss = addCommand(w, panel, 3, Icon::Seat, theme::Plain).command,
                   .followIcon = follow.icon,
                   .whileFollowing = w.sprite(Icon::Hand),
                   .otherwise = w.sprite(Icon::Walk)},
            .open = opener.button,
            .close = w.closeButton(panel).button};
}

// Needs the finished Npc01, so it runs after the component is added. A button may carry several
// operations: the kite command also calls Retomada on her own rig's body, and each button ends
// with a Bip whose number tells opening (4), closing (2) and commands (1) apart.
void bindDialogue(const DialogueView& view, Npc01& npc01, game::RigPip& kite, game::Menu& menu) {
    const Npc01::Dialogue& parts = view.parts;
    view.open.onTap(OP(npc01, Comandos)).onTap(OP(npc01, LingCheck)).onTap(OP_N(menu, Bip, 4));
    view.close.onTap(OP(npc01, ExitCmd)).onTap(OP(npc01, FechaDiag)).onTap(OP_N(menu, Bip, 2));
    parts.follow.button.onTap(OP(npc01, Cmd01));
    parts.flyKite.button.onTap(OP(npc01, Cmd02)).onTap(OP(kite, Retomada));
    parts.duel.button.onTap(OP(npc01, Cmd03));
    parts.dismiss.button.onTap(OP(npc01, Cmd04));
    for (const Npc01::Command& command : {parts.follow, parts.flyKite, parts.duel, parts.dismiss})
        command.button.onTap(OP_N(menu, Bip, 1));
}

/// She flies a kite only on the flying grounds, where the sky is clear.
void addKiteZones(Scene& scene) {
    // Two triggers share each ground's centre. Hers is 3 m wider than the player's, so she still
    // counts as inside when she trails a little behind a player who stands at the edge.
    for (const layout::Area& area : layout::Areas) {
        Object& players = scene.create("PpFnd");
        players.setPosition(area.ground.position);
        players.add<SphereCollider>(layout::GroundRadius, Touch::Trigger, filter::ForPlayer);
        players.child("Pp").add<SphereCollider>(layout::GroundRadius + 3, Touch::Trigger,
                                                filter::ForCompanion);
    }
}

// The guide is created in the scene itself, not under a root scaled to a tenth, so its sizes are
// plain metres. Its Follower is given the player's root. The sign is a child of the guide and goes
// wherever the arrow goes.
Object& addGuide(const City& city) {
    Object& guide = city.scene.create("CompanionGuide");
    guide.add<Follower>(city.player.root);
    art::addGuideArrow(guide, Pink, 1.15f);
    // The sign on her talk button says whom the arrow leads to.
    Object& sign = art::addBadge(guide, city.library, Icon::Talk, Pink).object();
    sign.setLocalPosition({0, 0.3f, 0.8f});
    sign.setLocalScale(0.3f);
    sign.add<art::Spin>(70.0f);
    return guide;
}

// 21.5 tenths is 2.15 m, about 40 cm above her head. The scale of 10 cancels the root's 0.1, so
// the badge is built at its normal size.
Object& addBadge(Object& root) {
    Object& badge = root.child("Badge", {0, 21.5f, 0});
    badge.setLocalScale(10);
    art::addBadge(badge, Pink);
    return badge;
}

} // namespace

Companion buildCompanion(const City& city, const PlayerKite& playerKite, const Object& sideline,
                         Animator& shopDoor, game::Menu& menu) {
    Object& root = city.scene.create("Companion");
    // Area 1's seat is where she starts.
    root.setPose(layout::area(1).seat.pose());
    root.setLocalScale(0.1f);
    // It reaches below her soles, to tell the pavement from the street.
    root.add<CapsuleCollider>(2.5f, Height + 2, Touch::Trigger, Sensor, Vec3(0, Height / 2 - 1, 0));
    // The solid body is a child of its own, apart from the sensor on the root, because the two use
    // different filters. It is centred at half her height, so it stands exactly on her soles, and
    // Npc01 receives it with the rest of her body.
    auto& solid =
        root.child("CompanionBody")
            .add<CapsuleCollider>(2.0f, Height, Touch::Solid, filter::Bystander, Vec3(0, Height / 2, 0));
    // 12 m around her. As a child of her root it moves along with her.
    auto& seatZone =
        root.child("CompanionNear").add<SphereCollider>(120.0f, Touch::Trigger, filter::ForPlayer);
    // Half a metre around her middle, against 0.2 m for the solid body, which is what lets others
    // notice her before they touch.
    root.child("NpcTrig", {0, Height / 2, 0}).add<SphereCollider>(5.0f, Touch::Trigger, ElbowRoom);
    // This one hangs on the player and feels for her. Its centre is 1.1 m ahead and its radius 1.7
    // m, so at that height it reaches 2.8 m in front of the player but just 0.6 m behind. The name
    // is taken from Npc01, so the two cannot drift apart.
    city.player.root.child(Npc01::Dialogo, {0, 9, 11})
        .add<SphereCollider>(17.0f, Touch::Trigger, filter::ForCompanion);
    addKiteZones(city.scene);

    const art::Person person =
        art::addPerson(root, city.library, art::cast::companion(), art::Role::Companion);
    const KiteRig rig = buildDuellistRig(city, playerKite, game::Rig::Fnd, root, person);
    // She starts without a kite and with her agent switched off, as she is sitting. The rig's
    // group and the agent both go to Npc01 through the links.
    rig.group.hide();
    auto& agent = root.add<NavAgent>();
    agent.disable();

    const DialogueView dialogue = addDialogue(city);
    Npc01::Links links{.player = city.player.root,
                       .sideline = sideline,
                       .body{person.renderer, person.animator, person.face, person.cloth, solid, agent},
                       .dial = dialogue.parts,
                       .packX1 = rig.group,
                       .indica = addGuide(city),
                       .badge = addBadge(root),
                       .doorAnim = shopDoor,
                       .fall = city.effects.hit};
    // Fills one seat pose per area, in the order of layout::Areas. transform does not check the
    // target's size, so dispP needs a slot for each area. It has to happen before the links are
    // moved into the component.
    std::ranges::transform(layout::Areas, links.dispP.begin(),
                           [](const auto& area) { return area.seat.pose(); });
    // After her rig, whose step then comes before hers.
    auto& npc01 = root.add<Npc01>(city.game, std::move(links));
    bindDialogue(dialogue, npc01, rig.body, menu);
    return {root, person, agent, npc01, seatZone, dialogue.parts.panel, rig.landed};
}

} // namespace scenes
