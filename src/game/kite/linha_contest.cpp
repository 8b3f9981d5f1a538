/*
 * Decides what becomes of the player's line. Contacts come in through `onTriggerEnter` and tangles
 * through `judgeTangle`, and either way the result goes through `Ganhou` or `Perdeu`. These book
 * the result at once and leave the wear on the lines to timelines that run on afterwards.
 */
#include "game/kite/contest.h"
#include "game/kite/linha.h"
#include "game/state/keys.h"
#include "game/state/tags.h"

namespace game {
namespace {

constexpr int WinExperience = 10;
/// The tug-of-war is lost at this fill.
constexpr float EmptyBar = 0.02f;

} // namespace

void Linha::onTriggerEnter(const Collider& other) {
    // A line that has just parted touches nothing more, so a second contact cannot mend it.
    if (state.pipa.relo == KiteState::Cut) return;
    // Neither strength nor a shield helps against the ground.
    if (isGroundOrScenery(other) && !state.invent.open) return Perdeu();

    const Rig rival = rigOf(other);
    // The rival in the tangle is left to the tug-of-war bar.
    if (rival == Rig::None || rival == state.eixo.embol) return;
    if (!isFriendly(rival, state)) return contest(rival);
    // No new effect is set off while `PosFnd` holds its flag up.
    if (!state.linha.fndCol) links_.friendlyTouch({links_.cols.nearestPointTo(other)});
    run(PosFnd());
}

// A tie goes to the rival: 80 against 80 loses, unless a shield charge is left. With the inventory
// open the player can still win but not lose.
void Linha::contest(Rig rival) {
    if (state.rig(rival).lin.hp < state.invent.hp || state.invent.shield > 0)
        Bye(rival);
    else if (!state.invent.open)
        Perdeu();
}

void Linha::judgeTangle() {
    const Rig rival = state.eixo.embol;
    const float fill = links_.barDuel.fill();
    if (fill <= EmptyBar) return Perdeu();
    if (fill < 1) return;
    // Half of the time, a duellist slips out of a tangle that is lost.
    if (isBot(rival) || !state.menu.evenSecond()) Bye(rival);
    // Also reached when the duellist slips out, so that tangle ends with no winner.
    endTangle();
}

// Unlike `Eixo::separate`, this leaves no escape period behind.
void Linha::endTangle() {
    state.eixo.embol = Rig::None;
    state.eixo.escape = false;
}

void Linha::Bye(Rig rival) {
    cut(state.rig(rival));
    Ganhou();
}

void Linha::Ganhou() {
    links_.display.wins.set(std::to_string(++win_));
    state.menu.earnExperience(WinExperience);
    // Further wins during the 0.8 s of `PosGanha` still count and earn experience, but cost
    // neither strength nor a charge.
    if (!oneFrame_) run(PosGanha());
    announce(Outcome::Won);
}

void Linha::Perdeu() {
    // Set first, since `onTriggerEnter` goes by it to ignore further contacts.
    state.pipa.relo = KiteState::Cut;
    links_.display.losses.set(std::to_string(++los_));
    // Without this, `fixedStep` would go on judging the same tangle and could count the loss
    // again.
    endTangle();
    state.linha.cutLin = true;
    colourDisplay(true);
    run(PosPerda());
    announce(Outcome::Lost);
}

void Linha::announce(Outcome outcome) {
    const Sound& sound = links_.sound;
    if (!sound.aud.playing()) sound.aud.play(outcome == Outcome::Won ? sound.won : sound.lost);
    if (state.pipa.x1 == DuelState::Running) state.x1arena.x1win = outcome;
}

Sequence Linha::PosGanha() {
    oneFrame_ = true;
    co_await wait(0.4f);
    if (state.invent.shield <= 0) state.invent.hp -= random.between(1, 8);
    colourBar();
    co_await wait(0.1f);
    // Spent only after the wear has been decided. Were the last charge taken earlier, the same win
    // would cost strength as well.
    if (state.invent.shield > 0) --state.invent.shield;
    co_await wait(0.2f);
    prefs.write(key::Shield, state.invent.shield);
    co_await wait(0.1f);
    oneFrame_ = false;
}

Sequence Linha::PosPerda() {
    co_await wait(0.4f);
    state.invent.hp = state.invent.hpSave;
    for (int number = 1; number <= RivalCount; ++number) state.rig(rigNumbered(number)).lin.hp -= 4;
    // Outside a running duel, only the numbered rivals are worn.
    if (state.pipa.x1 != DuelState::Running) co_return;
    --state.rig(Rig::Fnd).lin.hp;
    --state.rig(Rig::Pro).lin.hp;
}

Sequence Linha::PosFnd() {
    state.linha.fndCol = true;
    co_await wait(0.4f);
    state.linha.fndCol = false;
}

} // namespace game
