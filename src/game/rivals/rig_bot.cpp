/*
 * Puts a rival's person at the spot for the player's area in each fixed step, and knocks them down
 * when a vehicle hits hard enough.
 */
#include "game/rivals/rig_bot.h"

namespace game {
namespace {

/// 1 while the person is down.
constexpr AnimName Act{"Act"};
/// A slower bicycle only bumps.
constexpr float FellingSpeed = 4;

} // namespace

void RigBot::fixedStep(float) {
    const int area = state.save.arena;
    if (state.menu.pause || area < 1 || area > AreaCount) return;
    // Areas count from 1 and poses from 0. In the last area the rival's habits choose the spot
    // instead.
    object().setPose(links_.arenaTgt[(area == AreaCount ? habits.area4Spot : area) - 1]);
    object().snap();
}

void RigBot::onCollisionEnter(const Collider& other) {
    if (other.named("MyCar") || (other.named("MyBike") && state.bike.acel > FellingSpeed)) run(PosQueda());
}

Sequence RigBot::PosQueda() {
    links_.anim.setInt(Act, 1);
    // Off for the whole fall, so that a second hit cannot start another one before the person is
    // up.
    links_.botCol.disable();
    if (own.eixo.ativo) cut(own);
    co_await wait(3.2f);
    links_.anim.setInt(Act, 0);
    links_.botCol.enable();
}

} // namespace game
