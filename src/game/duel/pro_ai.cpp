/*
 * Runs the rival's invitation and his part in a duel, steered by state.pipa.x1 and his own flag
 * state.proAi.x1. Accepting sets the first at once and the second after a delay; from then on
 * frame() dresses him for the duel, and at the close it undresses him and sends him back to his
 * place.
 */
#include "game/duel/pro_ai.h"

#include "game/kite/contest.h"

#include <utility>

namespace game {
namespace {

constexpr AnimName Act = "Act";
constexpr Vec3 TriggerParking{128, 0, 0};

} // namespace

ProAi::ProAi(Object& object, Game& game, Links links)
    : Behaviour(object, game, "ProAi"), links_(std::move(links)) {}

void ProAi::frame(float dt) {
    if (state.menu.pause) return;
    const DuelState x1 = state.pipa.x1;
    links_.badge.setShown(x1 == DuelState::None);
    if (!playerIsFree()) links_.x1Diag.panel.hide();
    // Between acceptance and the end of PosGo() neither idle() nor duel() applies, and he waits as
    // he is.
    if (x1 == DuelState::None && !state.proAi.x1) idle(dt);
    if (x1 != DuelState::Running) returnToSpot();
    if (x1 == DuelState::Running && state.proAi.x1) duel();
    // The whole close may go by during a pause.
    if (x1 == DuelState::Closing || (x1 == DuelState::None && duelled_)) leaveDuel();
}

/// The invitation gives way to a duel, a kite, a vehicle and the map.
bool ProAi::playerIsFree() const {
    return state.pipa.x1 == DuelState::None && state.movPlayer.onFoot() && !state.piso.map;
}

void ProAi::idle(float dt) {
    links_.proPack.hide();
    links_.trigMovel.setPosition(TriggerParking);
    links_.anim.setEnabled(links_.botRend.visible());
    if (links_.x1Diag.panel.shown()) pulseAcceptButton(dt);
}

// The picture doubles as the direction. While it is `shrinking` the scale heads for 0.8 and turns
// below 0.85; then it heads for 1 and turns above 0.95. The targets lie beyond the turning points,
// so that the easing is sure to cross them.
void ProAi::pulseAcceptButton(float dt) {
    const Invitation& invitation = links_.x1Diag;
    TextureRef& picture = invitation.picture.texture;
    invitation.accept.approachScale(picture == invitation.shrinking ? 0.8f : 1, 4, dt);
    if (invitation.accept.scale() < 0.85f) picture = invitation.growing;
    if (invitation.accept.scale() > 0.95f) picture = invitation.shrinking;
}

void ProAi::returnToSpot() {
    state.rig(Rig::Pro).eixo.ativo = false;
    // Area 0 has no place of its own and leaves him where he stands.
    if (state.save.playerArea > 0) object().setPosition(links_.proArea.at(state.save.playerArea - 1));
    links_.botT.setLocalRotation(euler(0, -90, 0));
}

void ProAi::duel() {
    duelled_ = true;
    links_.proPack.show();
    links_.anim.setInt(Act, 1);
    // With no rival named he duels as himself, in his own look and colours.
    if (state.piso.botX1 == Rig::None) return;
    wear(state.piso.botX1);
    const Skin& theirs = links_.botSkin.at(numberOf(state.piso.botX1) - 1);
    for (std::size_t part = 0; part < theirs.size(); ++part)
        links_.matSkin[part]->color = theirs[part]->color;
}

void ProAi::leaveDuel() {
    duelled_ = false;
    links_.anim.setInt(Act, 0);
    links_.anim.setInt("PipAct", 0);
    state.piso.botX1 = Rig::None;
    wear(Rig::Pro);
    links_.trigMovel.setPosition(links_.player.position());
}

void ProAi::wear(Rig look) {
    // duel() asks for the look in each frame, so he is dressed again only when it changes.
    if (std::exchange(look_, look) != look) links_.dressAs(look);
}

void ProAi::onTriggerEnter(const Collider& other) {
    if (!other.named(AuxInv) || !playerIsFree()) return;
    links_.x1Diag.panel.show();
    links_.anim.setInt(Act, 1);
    closeQuickBar();
}

void ProAi::onTriggerExit(const Collider& other) {
    if (other.named(AuxInv)) FechaDiag();
}

void ProAi::Gox1() {
    state.pipa.x1 = DuelState::Running;
    links_.x1Diag.panel.hide();
    // He may have been out of sight, and so standing frozen, when a rival was challenged.
    links_.anim.enable();
    closeQuickBar();
    run(PosGo());
}

// Act stays at 1 after a refusal, until the player walks off and onTriggerExit() calls
// FechaDiag().
void ProAi::Nox1() {
    links_.x1Diag.panel.hide();
}

void ProAi::FechaDiag() {
    links_.x1Diag.panel.hide();
    if (!state.proAi.x1) links_.anim.setInt(Act, 0);
}

Sequence ProAi::PosGo() {
    // Must stay shorter than the 1.5 seconds after which X1arena::PlayerPos() reads proAi.x1, or
    // he would not be moved to the rival's spot.
    co_await wait(0.8f);
    state.proAi.x1 = true;
    state.rig(Rig::Pro).eixo.ativo = true;
}

} // namespace game
