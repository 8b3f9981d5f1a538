/*
 * Drives the companion from a stored state and command: seated, she is pinned to her bench;
 * active, obey() turns the command into movement frame by frame. The movement methods choose a
 * gait, and ease() carries it into both the animator and the nav agent, so she is stopped through
 * her speed and not by dropping her destination. Commands, the duel's teleFnd flag and evasions
 * reach this code through own_, state.pipa and evaTgt_. While she is down neither sit() nor obey()
 * runs, and PosQueda() decides when she is active again.
 */
#include "game/duel/npc01.h"

namespace game {
namespace {

constexpr AnimName CloneV = "CloneV", Ocio = "Ocio", StandBy = "StandBy", PipAct = "PipAct", Top = "Top";
constexpr int PoiseLayer = 1;
constexpr float SeatedPoise = 0.04f;
// In tenths of a metre, so 0.4 m. takeCommand() puts the narrower standing radius back when she
// gets up.
constexpr float SeatedRadius = 4;

/// Seconds of idleness after which she looks at the sky, tidies her hair, and begins again.
constexpr float GazesAt = 5, PreensAt = 15, IdleCycle = 26;
constexpr float GuideBeyond = 8;
/// The bench is solid, so her walk ends before it.
constexpr Vec3 BeforeSeat{0, 0, 0.6f};

} // namespace

Npc01::Npc01(Object& object, Game& game, Links links)
    : Behaviour(object, game, "Npc01"), links_(std::move(links)) {
    standOnConcrete(0);
}

void Npc01::onActiveChanged(bool active) {
    if (active) return;
    // Left alone on her bench, she still has to be seen sitting.
    body_.anim.enable();
    links_.indica.hide();
}

void Npc01::fixedStep(float) {
    // Her reel is put away here, after her rig's own step, and never in a frame: after a frame that ran no
    // step, her reel would draw a kite dropped in it back to her hand before her kite body had let it go.
    if (state.menu.pause || flying()) return;
    // The axis goes off even during a duel she takes no part in, whereas PipAct and the pack wait
    // until no duel is on.
    state.rig(Rig::Fnd).eixo.ativo = false;
    if (state.pipa.x1 != DuelState::None) return;
    body_.anim.setInt(PipAct, 0);
    links_.packX1.hide();
}

void Npc01::frame(float dt) {
    links_.badge.setShown(!state.menu.pause && state.pipa.x1 == DuelState::None && !dial_.panel.shown());
    if (state.menu.pause) return freeze(dt);
    own_.dist = glm::distance(object().position(), links_.player.position());
    // Her line leaves her hand, so that has to move even when she is not seen.
    body_.anim.setEnabled(body_.renderer.visible() || flying());
    guide();
    animateHead();
    if (!state.movPlayer.onFoot() || state.pipa.x1 != DuelState::None) dial_.opener.hide();

    if (own_.act == CompanionState::Seated) sit(dt);
    if (own_.act == CompanionState::Active) obey(dt);
}

void Npc01::freeze(float dt) {
    Parar(dt);
    body_.anim.disable();
    body_.topAnim.disable();
    body_.hairFx.disable();
}

void Npc01::guide() {
    const bool astray = !body_.renderer.visible() && own_.dist > GuideBeyond;
    links_.indica.setShown(astray && state.pipa.x1 == DuelState::None);
    links_.indica.setRotation(headingTo(object().position() - links_.player.position()));
}

void Npc01::animateHead() {
    const bool seen = body_.renderer.visible();
    body_.topAnim.setEnabled(seen);
    body_.topAnim.setInt(Top, between(ocio_, PreensAt, IdleCycle));
    body_.hairFx.setEnabled(seen && state.grafico.efe);
}

void Npc01::Sentada() {
    own_.act = CompanionState::Seated;
    own_.cmd = CompanionCommand::Stay;
    // Starts the eased weight where sit() holds the layer, so that poise() carries on from there
    // without a jump when she gets up.
    laySpeed_ = SeatedPoise;
    sit(0);
}

void Npc01::sit(float dt) {
    body_.colChao.setRadius(SeatedRadius);
    Parar(dt);
    body_.nav.disable();
    body_.anim.setLayerWeight(PoiseLayer, SeatedPoise);
    body_.anim.setInt(StandBy, 1);
    object().setPose(seat());
}

void Npc01::obey(float dt) {
    const CompanionCommand command = own_.cmd;
    body_.anim.setInt(StandBy, 0);
    dial_.followIcon.texture = command == CompanionCommand::Follow ? dial_.whileFollowing : dial_.otherwise;

    // Flying comes before fleeing: with a kite up she stands her ground, and a pending evaTgt_
    // runs out in PosEvade().
    if (flying())
        flyKite(dt);
    else if (evaTgt_)
        Evadir(dt);
    else if (command == CompanionCommand::Follow)
        follow(dt);
    else if (command == CompanionCommand::Dismissed)
        walkToSeat(dt);
    else
        stay(dt);

    // Comes last because it overrules the movement just chosen. With no duel on, the agent is
    // switched on here, which lets mayWalk() pass from the frame after she gets up. Her state is
    // tested again because walkToSeat() may just have seated her and switched the agent off.
    if (own_.teleFnd)
        makeWayForDuel();
    else if (state.pipa.x1 == DuelState::None && own_.act == CompanionState::Active)
        body_.nav.enable();
}

void Npc01::stay(float dt) {
    Parar(dt);
    poise(0, 4, dt);
    idle(dt);
}

// Goes by distance: under 0.8 she stops, up to 2 she creeps, up to 14 she walks, and beyond that
// she breaks into a run. At 1.5 she creeps while her poise weight eases towards 1.
void Npc01::follow(float dt) {
    if (!mayWalk()) {
        Parar(dt);
        return poise(0, 4, dt);
    }
    const float distance = own_.dist;
    between(distance, 1, 10) ? poise(1, 4, dt) : poise(0, 2, dt);
    if (distance < 0.8f) {
        Parar(dt);
        return velo_ > 0.1f ? resetIdle() : idle(dt);
    }
    body_.nav.setDestination(links_.player.position());
    ocio_ = 0;
    if (distance > 14)
        run(Anda2Corre());
    else
        distance > 2 ? Andar(dt) : Devagar(dt);
}

void Npc01::flyKite(float dt) {
    stay(dt);
    links_.packX1.show();
    if (state.pipa.x1 == DuelState::Running) body_.nav.disable();
}

void Npc01::walkToSeat(float dt) {
    if (!mayWalk()) return Parar(dt);
    // A point 0.6 in front of the seat, in the seat's own frame. Within 0.4 of it Sentada() takes
    // over and sets her on the seat itself.
    const Vec3 goal = seat() * BeforeSeat;
    const Vec3 way = goal - object().position();
    // Across the ground: by a bench on earth she may be a kerb's height above it.
    const float distance = glm::length(Vec2(way.x, way.z));
    ocio_ = 0;
    if (distance < 0.4f) return Sentada();
    body_.nav.setDestination(goal);
    distance > 2 ? Andar(dt) : Devagar(dt);
    distance > 1 ? poise(1, 4, dt) : poise(0, 2, dt);
}

// Runs in each frame of obey() while teleFnd is set. A dismissed companion keeps walking to her
// bench, and a duelling one is halted but left for X1arena to place. Otherwise she is held on the
// sideline, and unless she was following, her kite is cut and her command becomes Stay.
void Npc01::makeWayForDuel() {
    if (own_.cmd == CompanionCommand::Dismissed) return;
    body_.nav.disable();
    velo_ = 0;
    body_.anim.setFloat(CloneV, 0);
    if (own_.cmd == CompanionCommand::Duel) return;

    body_.anim.setInt(Ocio, 10);
    object().setPose(links_.sideline.pose());
    if (own_.cmd == CompanionCommand::Follow) return;
    dropKite();
    own_.cmd = CompanionCommand::Stay;
}

// Once past GazesAt, the whole seconds go to the animator: 7.9 seconds gives 7. Past IdleCycle the
// count drops to 0 first, so the second test fails in that frame.
void Npc01::idle(float dt) {
    ocio_ += dt;
    if (ocio_ > IdleCycle) resetIdle();
    if (ocio_ > GazesAt) body_.anim.setInt(Ocio, static_cast<int>(ocio_));
}

void Npc01::resetIdle() {
    ocio_ = 0;
    body_.anim.setInt(Ocio, 0);
}

// The weight is applied before it is eased, so a change shows one call later. PosQueda() relies on
// this order when it sets laySpeed_ to 0 and calls poise(0, 0, 0) to apply it at once.
void Npc01::poise(float weight, float rate, float dt) {
    body_.anim.setLayerWeight(PoiseLayer, laySpeed_);
    laySpeed_ = approach(laySpeed_, weight, rate, dt);
}

bool Npc01::flying() const {
    return own_.cmd == CompanionCommand::FlyKite || own_.cmd == CompanionCommand::Duel;
}

bool Npc01::mayWalk() const {
    return state.menu.movOff == ControlLock::Free && body_.nav.enabled();
}

// Areas count from 1. Area 0 falls back to the first seat, and area 3 takes index 2.
const Pose& Npc01::seat() const {
    return links_.dispP.at(std::max(state.save.playerArea, 1) - 1);
}

void Npc01::dropKite() {
    state.rig(Rig::Fnd).pip.relo = KiteState::Cut;
}

void Npc01::ease(const Gait& gait, float dt) {
    velo_ = approach(velo_, gait.velo, gait.veloRate, dt);
    body_.anim.setFloat(CloneV, velo_);
    body_.nav.speed = approach(body_.nav.speed, gait.speed, gait.speedRate, dt);
}

void Npc01::Parar(float dt) {
    ease({0, 4, 0, 8}, dt);
    // Cuts off the tail of the easing, so that she stands still instead of drifting on towards her
    // old destination.
    if (body_.nav.speed < 0.1f) body_.nav.speed = 0;
}

void Npc01::Andar(float dt) {
    ease({0.6f, 2, 2.4f, 1.6f}, dt);
    resetIdle();
}

void Npc01::Devagar(float dt) {
    ease({0.1f, 1.4f, 0.2f, 1}, dt);
}

void Npc01::Correr(float dt) {
    ease({1, 2, 6.2f, 1}, dt);
}

// Needs evaTgt_ to be set, which obey() checks. PosEvade() clears it after 1.6 seconds, so she
// runs for about the first half and walks for the rest.
void Npc01::Evadir(float dt) {
    evaTime_ < 0.8f ? Correr(dt) : Andar(dt);
    evaTime_ += dt;
    resetIdle();
    body_.nav.setDestination(*evaTgt_);
    poise(0, 10, dt);
}

// A call gives at most one step of walking now and one of running two seconds later. The run
// builds up because follow() starts this sequence in each frame spent beyond 14.
Sequence Npc01::Anda2Corre() {
    if (velo_ < 0.6f) Andar(scene().clock.frameTime());
    co_await wait(2);
    // Whatever has stopped her in the meantime holds.
    if (!state.menu.pause && own_.act == CompanionState::Active && own_.cmd == CompanionCommand::Follow)
        Correr(scene().clock.frameTime());
}

} // namespace game
