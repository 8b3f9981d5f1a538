/*
 * Shows a worded, pulsing notice and then destroys its own object.
 */
#include "game/city/locked.h"

#include "game/state/phrase.h"

namespace game {

Sequence Locked::TimeDestro() {
    constexpr Phrase Notice{"Área ainda não liberada", "Area not yet released", "Área aún no liberada"};
    txt_.set(Notice.in(state.gamePlay.ling));
    // Eight beats take 1.6 seconds; the last is odd, which restores normal size.
    for (int beat = 0; beat < 8; ++beat) {
        child_.setScale(beat % 2 == 0 ? 1.2f : 1);
        co_await wait(0.2f);
    }
    co_await wait(0.4f);
    object().destroy();
}

} // namespace game
