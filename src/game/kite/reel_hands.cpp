/*
 * Turns what the flyer is doing into matching animator values for body and kite, and moves the
 * reel, its drum and the line's end to suit. Only the steering pulse keeps time between calls.
 */
#include "game/kite/reel_hands.h"

namespace game {
namespace {

constexpr AnimName PipAct{"PipAct"};
constexpr AnimName Act{"Act"};

/// The kite's "Act" for each `ArmAct`: still, flying, pulled, or in one half of a pulse.
constexpr std::array KiteActs{0, 1, 1, 1, 2, 1, 3, 4, 1};

constexpr float DrumSpeed = 220;
constexpr float PulseSeconds = 0.9f;

} // namespace

void ReelHands::show(ArmAct act) {
    links_.body.setInt(PipAct, static_cast<int>(act));
    // The enum value is the index, so ArmAct and KiteActs must keep the same order: Pull is 4 and
    // gives 2.
    links_.pipAnim.setInt(Act, KiteActs[static_cast<std::size_t>(act)]);
}

void ReelHands::holdReel(bool winding) {
    Object& holder = winding ? links_.carrWinding : links_.carrResting;
    if (links_.carr.parent() != &holder) links_.carr.dockTo(holder);
}

void ReelHands::giveLine(float dt) {
    show(ArmAct::GiveLine);
    links_.carrGir.rotate(-DrumSpeed * dt, 0, 0);
}

void ReelHands::reelIn(float dt) {
    show(ArmAct::ReelIn);
    links_.carrGir.rotate(DrumSpeed * dt, 0, 0);
}

float ReelHands::pulse(float dt) {
    desbTime_ += dt;
    const bool out = desbTime_ < PulseSeconds / 2;
    if (out)
        links_.baseLin.approachPosition(links_.dedo.position(), 8, dt);
    else
        links_.baseLin.approachLocalPosition({}, 10, dt);
    show(out ? ArmAct::TugOut : ArmAct::TugBack);
    // `out` was settled before this reset, so the closing step still returns 1 and the next call
    // starts a new outward half.
    if (desbTime_ >= PulseSeconds) endPulse();
    return out ? -1 : 1;
}

} // namespace game
