#include "game/rivals/rig_pip.h"

#include "game/rivals/rig_part.h"
#include "game/state/tags.h"

namespace game {
namespace {

constexpr float DriftRate = 0.01f;
constexpr Vec3 BotParking{1, 1, 1};
constexpr Vec3 DuellistParking{20, 1, 1};

/// Seconds from a cut to the next kite: in a duel, once the last lies still, once it is down or caught,
/// and at the latest.
constexpr float DuelRelaunch = 4.8f;
constexpr float SettledRelaunch = 30;
constexpr float EndedRelaunch = 40;
constexpr float LatestRelaunch = 90;

} // namespace

RigPip::RigPip(Object& assembly, Game& game, Rig rig, Parts parts, Links links)
    : KiteBody(assembly, game, labelOf(rig, "pip"), std::move(parts)), rig_(rig), links_(std::move(links)) {}

void RigPip::start() {
    if (isBot(rig_)) Retomada();
}

void RigPip::Retomada() {
    own_.pip.relo = KiteState::OnLine;
    own_.eixo.ativo = true;
    reloTime_ = 0;
    launch();
    parts.mat->texture = links_.tex.at(random.below(habits_.designs));
    own_.lin.hp = freshStrength();
}

int RigPip::freshStrength() {
    if (isBot(rig_)) return random.between(habits_.weakest, 109);
    if (rig_ == Rig::Pro) return state.invent.hp + random.between(-8, 7);
    return state.npc01.x1 ? state.invent.hp + random.between(-8, 4) : random.between(habits_.weakest, 119);
}

void RigPip::fixedStep(float dt) {
    links_.anim.setEnabled(links_.sail.visible() && !state.menu.pause);
    if (state.menu.pause) return;
    if (own_.pip.relo == KiteState::Cut) stepCut(dt);
    if (!own_.eixo.ativo && own_.pip.relo != KiteState::OnLine && loose()) fall(dt);
    if (own_.pip.pipUp && state.npc01.x1 && !own_.eixo.ativo) Retomada();
    parkLostCopy(isBot(rig_) ? BotParking : DuellistParking);
}

void RigPip::stepCut(float dt) {
    // The companion is told to drop her kite whether or not she has one out.
    if (parts.kite.shownSelf()) release();
    own_.eixo.ativo = false;
    reloTime_ += dt;
    if (reloTime_ > 1) own_.eixo.lastAct = LastAct::Falling;
    timeRelaunch();
}

void RigPip::timeRelaunch() {
    if (reloTime_ > DuelRelaunch && duelWantsKite()) return Retomada();

    Collider& bcol = parts.copy.bcol;
    const bool ended = solo != Ending::None;
    if ((reloTime_ > SettledRelaunch && ended && bcol.isTrigger()) || reloTime_ > LatestRelaunch) {
        reloTime_ = 0;
        if (rig_ != Rig::Fnd || state.npc01.cmd == CompanionCommand::FlyKite) Retomada();
    } else if (reloTime_ > EndedRelaunch && ended) {
        // A copy that is still dropping becomes a trigger by itself; made one now, it would fall through.
        if (solo == Ending::Caught) bcol.setTrigger(true);
    }
}

bool RigPip::duelWantsKite() const {
    return (rig_ == Rig::Fnd && state.npc01.x1) || (rig_ == Rig::Pro && state.pipa.x1 == DuelState::Running);
}

void RigPip::fall(float dt) {
    if (drift(DriftRate, own_.eixo.lastAct, habits_.tumble, dt)) land();
    if (own_.rabi.aparo == CatchState::Caught) Aparada();
}

void RigPip::onTriggerEnter(const Collider& other) {
    if (!isGroundOrScenery(other) && !other.named(AuxInv)) return;
    if (own_.eixo.ativo) {
        own_.eixo.action = ReelAction::Steer;
        own_.eixo.backDir = 0;
    } else if (loose()) {
        land();
    }
}

void RigPip::Aparada() {
    solo = Ending::Caught;
    parts.kite.hide();
    parts.copy.clone.hide();
    run(PosAparo());
}

Sequence RigPip::PosAparo() {
    co_await wait(0.4f);
    dock();
}

} // namespace game
