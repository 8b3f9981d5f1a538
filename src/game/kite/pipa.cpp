/*
 * Carries the player's kite between flying on its line, falling after a cut and lying landed,
 * using the shared `state` that the other kite and player code also reads. Retoma launches it and
 * switches on its trigger and, if chosen, its tail. From then on fixedStep drifts it while it is
 * loose. The fall ends in Solo1, reached either from drift or from a trigger contact, and Solo1
 * switches trigger and tail off again.
 */
#include "game/kite/pipa.h"

#include "game/kite/contest.h"
#include "game/state/tags.h"

namespace game {
namespace {

constexpr Tumble Tumbling{&MenuState::rand45g, &MenuState::rand360g, &MenuState::rand90g, 0.6f};
constexpr float DriftRate = 0.008f;
constexpr Vec3 CopyParking{1, 1, 10};
constexpr int GroundHitWear = 20;
constexpr float WatchSeconds = 4;

} // namespace

Pipa::Pipa(Object& assembly, Game& game, Parts parts, Links links)
    : KiteBody(assembly, game, "Pipa", std::move(parts)), links_(std::move(links)) {}

void Pipa::fixedStep(float dt) {
    if (state.menu.pause) return;
    // This comes first because watchFall can put the player back on foot, and the next line then
    // stows the kite in the same step, so the watch is not entered again with a fresh timer.
    if (state.pipa.relo == KiteState::Cut) watchFall(dt);
    if (state.movPlayer.onFoot()) state.pipa.relo = KiteState::Stowed;

    const bool falls = !state.eixo.ativo && state.pipa.relo != KiteState::OnLine && loose();
    if (falls && drift(DriftRate, state.eixo.lastAct, Tumbling, dt)) Solo1();
    state.pipa.falling = loose();
    parkLostCopy(CopyParking);
}

void Pipa::watchFall(float dt) {
    // A knock-down cuts the line whether or not a kite is out.
    if (parts.kite.shownSelf()) release();
    // Clearing this before fixedStep tests it lets a cut kite begin to drift in the same step.
    state.eixo.ativo = false;
    state.camPipa.ang = KiteView::Behind;
    state.movPlayer.zoomX = false;
    reloTime_ += dt;
    if (reloTime_ > 1) state.eixo.lastAct = LastAct::Falling;
    if (reloTime_ > WatchSeconds || links_.inp.moving()) {
        state.movPlayer.movAct = PlayerMode::OnFoot;
        reloTime_ = 0;
    }
}

void Pipa::onTriggerEnter(const Collider& other) {
    const bool surface = isGroundOrScenery(other);
    // On the line a touch costs 20 hp and the kite flies on; off the line the same touch lands it.
    // AuxInv counts only for a loose kite.
    if (surface && state.eixo.ativo) {
        links_.groundHit(object().pose());
        state.invent.hp -= GroundHitWear;
        run(PosHit());
    } else if ((surface || other.named(AuxInv)) && !state.eixo.ativo && loose()) {
        Solo1();
    }
}

void Pipa::Retoma() {
    if (state.loja.open) return;
    state.pipa.relo = KiteState::OnLine;
    launch();
    links_.pipCol.enable();
    state.rabi.onOff = state.invent.rabiOpt;
}

void Pipa::HpX1() {
    if (state.pipa.x1 != DuelState::Running || !state.menu.evenSecond()) return;
    if (state.npc01.x1) run(matchStrength(Rig::Fnd));
    if (state.proAi.x1) run(matchStrength(Rig::Pro));
}

void Pipa::Solo1() {
    land();
    state.rabi.onOff = false;
    links_.pipCol.disable();
    if (state.movPlayer.knockedDown()) parts.copy.clone.hide();
}

Sequence Pipa::PosHit() {
    state.pipa.hit = true;
    co_await wait(0.4f);
    state.pipa.hit = false;
}

Sequence Pipa::matchStrength(Rig rival) {
    co_await wait(0.3f);
    // The player's hp is read after the wait, so damage taken meanwhile counts. With 50 hp the
    // rival gets between 42 and 53.
    state.rig(rival).lin.hp = state.invent.hp + random.between(-8, 3);
}

} // namespace game
