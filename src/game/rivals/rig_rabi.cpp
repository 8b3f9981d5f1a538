#include "game/rivals/rig_rabi.h"

namespace game {
namespace {

/// The link that is caught in a tangle.
constexpr int Knotted = 5;

constexpr float rateOf(int link, bool pulling) {
    const int pair = (link - 1) / 2;
    return static_cast<float>(pulling ? 24 - pair : 19 - link);
}

} // namespace

void RigRabi::fixedStep(float dt) {
    if (state.menu.pause) return;
    const bool shown = links_.pipOri.shown() && isBot(rig) != (state.pipa.x1 == DuelState::Running);
    // A kite that is launched anew while the last is still falling must not drag its tail across the sky.
    const bool launching = own.eixo.ativo && own.eixo.distLin <= 1;
    if (shown && (!tail_.shown() || launching)) tail_.gather();
    tail_.setShown(shown);
    links_.snare.setEnabled(shown && !launching && state.eixo.ativo);
    if (!shown) return;

    tail_.blow(state.menu.vento, dt);
    const bool knotted = tangled() && !pulling();
    if (knotted) stretchToKnot(dt);
    trail(knotted ? Knotted + 1 : 1, dt);
}

void RigRabi::trail(int first, float dt) {
    for (int k = first; k <= LinkCount; ++k) tail_.trail(k, k - 1, rateOf(k, pulling()), dt);
}

void RigRabi::stretchToKnot(float dt) {
    const auto midway = [this](int one, int other) { return (tail_.at(one) + tail_.at(other)) / 2.0f; };
    tail_.place(1, midway(0, 2));
    tail_.place(2, midway(0, Knotted));
    tail_.place(3, tail_.at(2));
    tail_.place(4, midway(3, Knotted));
    tail_.moveToward(Knotted, links_.pivoEmbol.position(), 14, dt);
    tail_.face(Knotted, tail_.at(Knotted) + axis::Up, dt);
}

} // namespace game
