#include "game/player/pc_joy.h"

namespace game {
namespace {

constexpr float KeyHandleRange = 80;

struct SteeringKeys {
    std::string_view held, free;
    Vec2 handle;
};

/// A later row wins over an earlier one.
constexpr SteeringKeys Steering[]{
    {"W", "AD", {0, 100}}, {"S", "AD", {0, -100}}, {"A", "WS", {-100, 0}}, {"D", "WS", {100, 0}},
    {"WA", "", {-80, 80}}, {"WD", "", {80, 80}},   {"SA", "", {-80, -80}}, {"SD", "", {80, -80}},
};

} // namespace

void PcJoy::frame(float) {
    if (state.menu.pause) return;
    // Only the opening: a knock-down's camera return holds the controls until its respawn, which would
    // otherwise come for a player who had meanwhile got on a vehicle, and leave the body on its seat.
    const bool opening = state.menu.iniT != 0 && state.movPlayer.movAct >= PlayerMode::CameraReturn;
    if (game.keyboard.pressed('C') && opening) skipOpening();
    walk();
    if (state.movPlayer.onFoot()) showWalking();

    const EixoState& eixo = state.eixo;
    const bool busy = eixo.anda || eixo.embol != Rig::None || eixo.puxa || eixo.vem;
    if (state.movPlayer.movAct == PlayerMode::Kite && !state.invent.open && !busy) steer();
}

void PcJoy::skipOpening() {
    state.movPlayer.movAct = PlayerMode::OnFoot;
    state.menu.movOff = ControlLock::Free;
    state.menu.iniT = 0;
}

void PcJoy::walk() {
    const Keyboard& keys = game.keyboard;
    const bool mayWalk = state.movPlayer.onFoot() || state.eixo.anda;
    const Vec2 move =
        mayWalk ? Vec2(keys.held('D') - keys.held('A'), keys.held('W') - keys.held('S')) : Vec2(0);
    // With no key down, the move vector is the stick's.
    if (std::exchange(walking_, move != Vec2(0)) || walking_) links_.inp.move = move;
}

void PcJoy::showWalking() {
    links_.moveHandle.setShown(!walking_);
    links_.keyHandle.setShown(walking_);
    links_.keyHandle.setPosition(links_.inp.move * KeyHandleRange);
}

void PcJoy::steer() {
    const auto held = [this](char key) { return game.keyboard.held(key); };
    for (const SteeringKeys& row : Steering)
        if (std::ranges::all_of(row.held, held) && std::ranges::none_of(row.free, held))
            links_.joyPip.setPosition(row.handle);

    state.eixo.desb = std::ranges::any_of(std::string_view("WASD"), held) || links_.steering.held();
    if (!state.eixo.desb) links_.joyPip.setPosition({});
}

} // namespace game
