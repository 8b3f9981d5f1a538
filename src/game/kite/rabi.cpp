#include "game/kite/rabi.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// The lag grows toward the tail's end, and a pull takes some of it out.
constexpr float rateOf(int link, bool pulling) {
    return static_cast<float>(pulling ? 29 - link : std::max(23 - link, 6));
}

} // namespace

void Rabi::fixedStep(float dt) {
    if (state.menu.pause) return;
    RabiState& rabi = state.rabi;
    if (std::exchange(rabi.repo, false) || (rabi.onOff && !tail_.shown())) tail_.gather();
    tail_.setShown(rabi.onOff);
    if (!rabi.onOff) return;

    tail_.blow(state.menu.vento, dt);
    for (int k = 1; k <= MostLinks; ++k) {
        if (k <= rabi.sess)
            tail_.trail(k, k - 1, rateOf(k, state.eixo.puxa), dt);
        else
            tail_.place(k, tail_.at(k - 1));
    }
}

} // namespace game
