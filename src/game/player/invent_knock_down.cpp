/*
 * Watches for crashes, long falls and traffic contacts, and answers each through knockDown, which
 * fixes the drag target, plays the hit and starts the timed sequence. While the sequence runs,
 * frame pulls the player's root toward that target. The sequence drives other code through shared
 * state: the control lock, the knock-down type and the player mode.
 */
#include "game/player/invent_knock_down.h"

#include "game/city/zone_names.h"

namespace game {
namespace {

constexpr float LongestHarmlessFall = 0.6f;

} // namespace

void InventKnockDown::frame(float dt) {
    MovPlayerState& player = state.movPlayer;
    if (player.knockedDown() && player.ragDoll && links_.aud.playing())
        links_.teleP.approachPosition(atrop_, 1, dt);

    if (state.invent.hitCrash || player.airTime > LongestHarmlessFall) {
        // Both causes are cleared even if knockDown then returns early, so a crash during a
        // running sequence is dropped and not kept for later.
        state.invent.hitCrash = false;
        player.airTime = 0;
        knockDown(links_.teleP.pose() * links_.atropAlone);
    }
}

void InventKnockDown::onTriggerEnter(const Collider& other) {
    // The comparison relies on the order of PlayerMode: modes after Bike are not knocked down by
    // traffic.
    if (isTraffic(other) && state.movPlayer.movAct <= PlayerMode::Bike && !state.car.colCarOut)
        knockDown(other.object().pose() * links_.atropByCar);
}

void InventKnockDown::knockDown(Vec3 dragTarget) {
    // A second one would respawn the player again, after the controls had been given back.
    if (running_) return;
    atrop_ = dragTarget;
    if (!links_.aud.playing()) links_.aud.play();
    run(PosHit());
}

Sequence InventKnockDown::PosHit() {
    MovPlayerState& player = state.movPlayer;
    running_ = true;
    player.hitTip = KnockDown::Down;
    player.ragDoll = true;
    state.menu.movOff = ControlLock::Locked;
    state.invent.open = false;
    setTimeScale(1);
    co_await wait(0.5f);
    setTimeScale(0.4f);
    co_await wait(1.5f);
    setTimeScale(1);
    co_await wait(2);
    player.hitTip = KnockDown::None;
    player.ragDoll = false;
    co_await wait(1.4f);
    // In this mode MovPlayer shows the foot camera and eases its anchor toward the head, which the
    // following wait gives time for.
    player.movAct = PlayerMode::CameraReturn;
    co_await wait(1.4f);
    links_.teleP.setPose(links_.areaResp.at(state.save.playerArea));
    links_.teleP.snap();
    // Must follow the move of the root, since it copies the root's new position.
    links_.respTrig.setPosition(links_.teleP.position());
    state.menu.movOff = ControlLock::Free;
    player.movAct = PlayerMode::OnFoot;
    running_ = false;
}

} // namespace game
