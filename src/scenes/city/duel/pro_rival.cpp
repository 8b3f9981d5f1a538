/*
 * Builds the pro rival, the panel on which he offers a duel, and the ProAi that drives both. His
 * root carries the triggers that feel for the player, and his body is a child that can turn or
 * move apart from them. The same body can be dressed as any of the other rivals, so ProAi also
 * gets their dyes and a function that changes his figure. The links must be complete before they
 * are moved into ProAi, and the buttons are bound after that.
 */
#include "scenes/city/duel/pro_rival.h"

#include "art/duel/duel_art.h"
#include "art/ui/widgets.h"
#include "game/duel/pro_ai.h"
#include "scenes/city/layout.h"
#include "scenes/common/operations.h"
#include "scenes/common/wording.h"

#include <algorithm>

namespace scenes {
namespace {

using art::at;
using art::Icon;
using game::ProAi;
using game::Rig;
namespace theme = art::theme;

constexpr game::Phrase Heading{"Desafio X1", "X1 challenge", "Desafío X1"};
// The five cuts and the $ 10 are plain words here, in three languages. If the duel's target or
// prize changes, these texts must be changed with it.
constexpr game::Phrase Offer{"Quem cortar cinco vezes leva $ 10. Topa?",
                             "First to five cuts takes $ 10. Are you in?",
                             "Quien corte cinco veces gana $ 10. ¿Te animas?"};
constexpr game::Phrase Accept{"Bora!", "Let's go!", "¡Vamos!"};
constexpr game::Phrase Decline{"Agora não", "Not now", "Ahora no"};

/// Metres.
constexpr float InvitingRadius = 2, ApproachRadius = 7;
// Triggers are centred a metre up, at chest height and not at the feet.
constexpr Vec3 Chest{0, 1, 0};

// The buttons are kept whole because the caller needs the accept button's element as well as its
// taps.
struct InvitationView {
    ui::Element& panel;
    art::TextButton accept, decline;
    ui::Image& picture;
};

// Accepting gets the larger, coloured button. Decline covers -255 to -45 and accept -32 to 268,
// which leaves 13 between them. The accept text is pushed 32 to the right to clear the icon, and
// that icon is returned so that it can be swapped.
InvitationView addInvitation(const City& city) {
    const auto& w = city.kit<art::Widgets>();
    ui::Element& panel = w.panel(city.hud.layers.prompts, at(ui::anchor::Top, {0, -222}, {560, 196}));
    panel.hide();
    say(city, w.ribbon(panel, 340), Heading);
    say(city, w.label(panel, at({0, 38}, {520, 44}), {}, theme::sized(theme::Body, 25)), Offer);
    const art::TextButton decline = w.textButton(panel, at({-150, -42}, {210, 80}));
    const art::TextButton accept = w.textButton(panel, at({118, -42}, {300, 84}), "", theme::Good);
    say(city, decline.text, Decline);
    say(city, accept.text, Accept).element().setPosition({32, 3});
    return {panel, accept, decline, w.icon(accept.element, at({-90, 3}, Vec2(62)), Icon::Kite)};
}

// Used for the pro rival and for the other rivals alike, so the same slot holds the same dye in
// matSkin and in each entry of botSkin.
ProAi::Skin skinOf(const art::Person& person) {
    return {person.dye(art::Dye::Skin), person.dye(art::Dye::Shirt), person.dye(art::Dye::Trousers)};
}

// The function returned keeps the renderer and the library by reference, so both must outlive it.
// Rig::Pro gives his own figure; any other look is turned into a rival's number and gives that
// rival's figure.
std::function<void(Rig)> dresser(const City& city, const art::Person& person) {
    return [&renderer = person.renderer, &library = city.library](Rig look) {
        art::dress(renderer, library,
                   (look == Rig::Pro ? art::cast::pro() : art::cast::rival(numberOf(look))).figure);
    };
}

// Hands the object back, so that an object can be created and given its trigger in one expression.
Object& addTrigger(Object& object, float radius) {
    object.add<SphereCollider>(radius, Touch::Trigger, filter::ForPlayer, Chest);
    return object;
}

} // namespace

ProRival buildProRival(const City& city, const PlayerKite& playerKite, std::span<const Rival> rivals,
                       game::Menu& menu) {
    const layout::Spot& spot = layout::area(1).pro;
    // Two triggers of different reach: 2 m here on the root for the invitation, and 7 m on
    // "ProLoad", which the player enters first when walking up.
    Object& root = addTrigger(city.scene.create("ProTrig"), InvitingRadius);
    // At rest his body is a quarter turn to the left of his root.
    root.setPose(spot.pose() * Pose{{}, euler(0, 90, 0)});
    addTrigger(root.child("ProLoad"), ApproachRadius);
    // Unlike the companion, he has no scaled root, so all his sizes are in metres. The capsule is
    // 1.75 high around a centre at 0.875 and so stands on the ground.
    Object& body = root.child("ProBody");
    body.add<CapsuleCollider>(0.3f, 1.75f, Touch::Solid, filter::Bystander, Vec3(0, 0.875f, 0));
    const art::Person person = art::addPerson(body, city.library, art::cast::pro(), art::Role::Pro);
    const KiteRig rig = buildDuellistRig(city, playerKite, Rig::Pro, body, person);
    Object& badge = root.child("Badge", {0, 2.3f, 0});
    art::addBadge(badge, theme::Accent);

    const auto& w = city.kit<art::Widgets>();
    const InvitationView view = addInvitation(city);
    // "TrigMovel" is created in the scene and not under his root, so it can be placed anywhere
    // without moving him.
    ProAi::Links links{.botT = body,
                       .botRend = person.renderer,
                       .anim = person.animator,
                       .proPack = rig.group,
                       .badge = badge,
                       .x1Diag{view.panel.object(), view.accept.element, view.picture, w.sprite(Icon::Kite),
                               w.sprite(Icon::Scissors)},
                       .matSkin = skinOf(person),
                       .dressAs = dresser(city, person),
                       .trigMovel = addTrigger(city.scene.create("TrigMovel"), 1),
                       .player = city.player.root};
    // Only positions are taken here, one per area in the order of layout::Areas; the headings are
    // left out.
    std::ranges::transform(layout::Areas, links.proArea.begin(),
                           [](const auto& area) { return area.pro.position; });
    // The projection picks each rival's person before skinOf sees it, so slot 0 belongs to the
    // first rival passed in. Nothing checks the length: `rivals` must not have more entries than
    // botSkin has slots.
    std::ranges::transform(rivals, links.botSkin.begin(), skinOf, &Rival::person);
    auto& proAi = root.add<ProAi>(city.game, std::move(links));

    // Accepting also calls Retomada on his own rig's body. Closing and declining sound the same
    // but are different calls, FechaDiag and Nox1.
    view.accept.button.onTap(OP(proAi, Gox1)).onTap(OP(rig.body, Retomada)).onTap(OP_N(menu, Bip, 1));
    w.closeButton(view.panel).button.onTap(OP(proAi, FechaDiag)).onTap(OP_N(menu, Bip, 2));
    view.decline.button.onTap(OP(proAi, Nox1)).onTap(OP_N(menu, Bip, 2));
    return {root, person, view.panel.object()};
}

} // namespace scenes
