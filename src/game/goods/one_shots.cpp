/*
 * Runs two short-lived objects, a sound and a notice, that destroy themselves when done.
 */
#include "game/goods/one_shots.h"

#include "game/state/phrase.h"

namespace game {

Sequence HitSom::TimeDestro() {
    aud_.play(random.pick(som_));
    co_await wait(0.4f);
    while (aud_.playing()) co_await wait(1);
    object().destroy();
}

Sequence Locked::TimeDestro() {
    constexpr Phrase Closed{"Área ainda não liberada", "Area not yet released", "Área aún no liberada"};
    constexpr int Beats = 8;
    txt_.set(Closed[state.gamePlay.ling]);
    // Eight beats of 0.2 s last 1.6 s, within the two seconds that frame allows; the last, odd
    // beat leaves the scale at 1.
    for (int beat = 0; beat < Beats; ++beat) {
        child_.setScale(beat % 2 ? 1 : 1.2f);
        co_await wait(0.2f);
    }
}

void Locked::frame(float dt) {
    timeD_ += dt;
    if (timeD_ > 2) object().destroy();
}

} // namespace game
