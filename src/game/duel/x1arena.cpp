/*
 * Referees a duel from the intro to the close while state.pipa.x1 is Running. Timers in now_ lead
 * from the intro through a round's titles to its result, where 0 means that a phase is not under
 * way. The outcome of a round arrives in state.x1arena.x1win, and decide() ends the duel either on
 * points or because the player left the circle. Sequences beside the frame place the fighters and
 * wind things up, and standDown() resets everything for the next duel.
 */
#include "game/duel/x1arena.h"

namespace game {
namespace {

constexpr Vec3 Parking{240, 0, 10};
constexpr float IntroSeconds = 3;
/// Within a round's titles.
constexpr float TitlesBegin = 0.2f, FightCallAt = 3, TitlesEnd = 6;
/// Within a round's result.
constexpr float ResultBegins = 0.1f, ResultEnds = 4;

} // namespace

X1arena::X1arena(Object& object, Game& game, Links links)
    : Behaviour(object, game, "X1arena"), links_(std::move(links)) {
    standDown();
}

void X1arena::frame(float dt) {
    if (state.menu.pause) {
        screen_.hideTitle();
        return screen_.hideWarning();
    }
    if (state.pipa.x1 != DuelState::Running) return standDown();

    links_.centro.setPose(links_.local.at(std::max(state.save.playerArea, 1) - 1));
    links_.centro.show();
    if (now_.round == 0) {
        runIntro(dt);
    } else {
        runTitles(dt);
        runResult(dt);
    }
    screen_.showScore(now_.pointA, now_.pointB);
    screen_.animateTitle(dt);
    keepInCircle(dt);
    // Counts up from the frame in which the duel is decided, so the closing bar gets the seconds
    // since then.
    if (decided()) screen_.showClosing(now_.sec7 += dt);
}

// Runs in each unpaused frame without a running duel. Clearing now_ puts round and timeIni back to
// 0, which makes the next duel open with its intro.
void X1arena::standDown() {
    links_.centro.setPosition(Parking);
    links_.centro.hide();
    links_.kiteHint.hide();
    screen_.clear();
    now_ = {};
    state.x1arena = {};
}

void X1arena::runIntro(float dt) {
    // True in the first frame alone, so the fighters are placed once for the intro.
    if (now_.timeIni == 0) {
        MusicX1();
        run(PlayerPos());
    }
    screen_.showIntro();
    now_.timeIni += dt;
    if (now_.timeIni > IntroSeconds) RoundReset();
}

// RoundReset() starts the clock at 0.2, since 0 would mean no titles. The round's number then
// shows for 2.8 seconds, and the fight call from 3 to 6.
void X1arena::runTitles(float dt) {
    if (now_.timeRound == 0) return;
    now_.timeRound += dt;
    if (now_.timeRound < FightCallAt) {
        screen_.showRound(now_.round);
        resetCountdown();
        MusicX1();
    } else if (now_.timeRound < TitlesEnd) {
        screen_.showFightCall();
    } else {
        screen_.endTitles();
        now_.timeRound = 0;
    }
}

void X1arena::runResult(float dt) {
    if (state.x1arena.x1win == Outcome::Open || decided()) return;
    // The first sight of a result scores it and moves timeWin off 0. x1win stays set until
    // RoundReset(), so without this mark the point would be counted again in each frame.
    if (now_.timeWin == 0) return score(state.x1arena.x1win);
    now_.timeWin += dt;
    if (now_.timeWin <= ResultEnds) return;
    RoundReset();
    run(PlayerPos());
}

void X1arena::RoundReset() {
    state.x1arena.x1win = Outcome::Open;
    ++now_.round;
    now_.timeRound = TitlesBegin;
    now_.timeWin = 0;
}

void X1arena::score(Outcome outcome) {
    now_.timeWin = ResultBegins;
    // A cut during the titles ends them, or they would write over its result.
    now_.timeRound = 0;
    int& points = outcome == Outcome::Won ? now_.pointA : now_.pointB;
    if (++points < RoundsToWin) return screen_.showRoundResult(outcome);
    screen_.showDuelResult(outcome);
    decide(outcome);
}

// Both callers first check that the duel is still undecided, so FechaX1() is started once. A loss
// by leaving the circle comes here directly and adds no point.
void X1arena::decide(Outcome outcome) {
    state.x1arena.final = outcome;
    now_.timeRound = 0;
    run(FechaX1());
    if (outcome == Outcome::Won) run(Ganhou());
}

void X1arena::keepInCircle(float dt) {
    const bool inside = glm::distance(links_.people.player.position(), links_.centro.position()) <= Radius;
    links_.kiteButton.usable = inside;
    links_.kiteHint.setShown(inside && state.movPlayer.onFoot() && !decided());
    links_.kiteHint.turn(-8);

    if (inside) resetCountdown();
    // PlayerPos() brings the player into the circle at 1.5 seconds, so nobody is warned before 2.
    // timeIni stops growing after the intro but stays above that. In a vehicle the countdown
    // stands still, and only a return to the circle or a new round's titles refill it.
    if (inside || !state.movPlayer.onFoot() || now_.timeIni <= 2 || decided()) return screen_.hideWarning();
    now_.tempoSair -= dt;
    screen_.warn(now_.tempoSair, dt);
    if (now_.tempoSair < 0.1f) decide(Outcome::Lost);
}

void X1arena::resetCountdown() {
    now_.tempoSair = LeavingSeconds;
    screen_.resetWarning();
}

void X1arena::MusicX1() {
    links_.areaMusic.stop();
    links_.som.volume = 0.9f;
    // runTitles() calls this in each frame of the round's number, so a track that is playing must
    // not be started again.
    if (!links_.som.playing()) links_.som.play(random.pick(links_.music));
}

void X1arena::lockControls(ControlLock lock) {
    // Somebody who has ridden off in the middle of a duel is the vehicle's to lock and to free.
    if (!state.movPlayer.inVehicle()) state.menu.movOff = lock;
}

void X1arena::groundCompanion() {
    state.rig(Rig::Fnd).pip.relo = KiteState::Cut;
    // A dismissed companion keeps her command, or she would stop on the way to her bench.
    if (state.npc01.cmd != CompanionCommand::Dismissed) state.npc01.cmd = CompanionCommand::Stay;
}

Sequence X1arena::PlayerPos() {
    lockControls(ControlLock::Locked);
    state.npc01.teleFnd = true;
    co_await wait(1.5f);
    if (!state.movPlayer.inVehicle()) links_.people.player.setPose(links_.playerSpot.pose());
    if (state.proAi.x1) links_.people.pro.setPosition(links_.rivalSpot.position());
    if (state.npc01.x1)
        run(AntiTrava());
    else
        groundCompanion();
    co_await wait(1.5f);
    lockControls(ControlLock::Free);
    state.npc01.teleFnd = false;
}

Sequence X1arena::AntiTrava() {
    links_.people.companion.setPose(links_.rivalSpot.pose());
    co_await wait(0.4f);
    // Places her a second time, in case something has moved her off the spot in between.
    links_.people.companion.setPose(links_.rivalSpot.pose());
}

Sequence X1arena::Ganhou() {
    co_await wait(1);
    state.menu.bonus = Bonus::Large;
}

// Takes 7.2 seconds in all: the rivals' flags fall at 2, the controls lock at 4, Closing begins at
// 5.5 and None follows at the end. Closing makes frame() stand the arena down and ProAi drop his
// borrowed look, so None has to come last.
Sequence X1arena::FechaX1() {
    links_.som.stop();
    links_.fxMusic(links_.people.player.pose());
    co_await wait(2);
    state.proAi.x1 = state.npc01.x1 = false;
    co_await wait(2);
    lockControls(ControlLock::Locked);
    groundCompanion();
    co_await wait(1.5f);
    state.pipa.x1 = DuelState::Closing;
    co_await wait(1.5f);
    lockControls(ControlLock::Free);
    state.npc01.teleFnd = false;
    if (state.npc01.act == CompanionState::Active && state.npc01.cmd != CompanionCommand::Dismissed)
        state.npc01.cmd = CompanionCommand::Follow;
    co_await wait(0.2f);
    // Once more, for a close that went by during a pause.
    standDown();
    // keepInCircle() may have left the button unusable, and standDown() does not give it back.
    links_.kiteButton.usable = true;
    state.save.x1Load = false;
    state.pipa.x1 = DuelState::None;
}

} // namespace game
