/*
 * Flies a rig's kite on its line, one fixed step at a time. A step is skipped in a pause, reset
 * with no kite out, given over to stepTangled in a tangle, and otherwise flown. In flight the
 * line's length is read first, decide and keepInWindow then set eixo_.action, and act carries it
 * out on axis_ and hands_. The action stays in the rig's shared state between steps, where RigPip
 * may also change it.
 */
#include "game/rivals/rig_eixo.h"

namespace game {
namespace {

/// Degrees a second.
struct Steering {
    float pitch, divingPitch, yaw;
};
constexpr std::array<Steering, BandCount> SteeringRates{
    {{-3.2f, -9.2f, 8}, {-2.8f, -8.8f, 5}, {-1.6f, -6.6f, 2.5f}, {-0.8f, -5.2f, 1.8f}, {-0.4f, -4.8f, 1.2f}}};
constexpr std::array<float, BandCount> SpinRoll{280, 300, 320, 340, 360};

/// A flyer who has hauled a tangle in to this length shakes it off.
constexpr float ShakeOffLength = 10;

} // namespace

RigEixo::RigEixo(Object& object, Game& game, Rig rig, const Links& links)
    : RigPart(object, game, rig, "eixo"), links_(links) {
    axis_.reset(0);
}

void RigEixo::fixedStep(float dt) {
    if (state.menu.pause) {
        if (isBot(rig)) hands_.body().disable();
        return;
    }
    hands_.body().setEnabled(links_.botRend.visible() || hands_.kite().enabled());
    if (!eixo_.ativo) return reset();
    tangled() ? stepTangled(dt) : fly(dt);
}

void RigEixo::onActiveChanged(bool active) {
    // A rig that is put away in mid-flight must not come back with its line still out.
    if (!active) axis_.reset(0);
}

void RigEixo::reset() {
    axis_.reset(0);
    eixo_.action = ReelAction::Hold;
    eixo_.closingIn = false;
    hands_.show(ArmAct::Reset);
    hands_.showReel(false);
}

void RigEixo::stepTangled(float dt) {
    // Hold makes pulling() false, and that is what lets RigRabi stretch the tail to the knot.
    eixo_.action = ReelAction::Hold;
    axis_.pay(-2.2f * dt);
    eixo_.distLin = axis_.length();
    hands_.show(ArmAct::Pull);
    hands_.showReel(false);
    hands_.restFingers();
    faceKite(dt);
    if (eixo_.distLin >= ShakeOffLength) return;
    state.eixo.embol = Rig::None;
    state.eixo.escape = false;
}

void RigEixo::fly(float dt) {
    eixo_.distLin = axis_.length();
    axis_.readAngles();
    faceKite(dt);

    // This still sees the action left from the last step, since decide has not run yet.
    const bool working = pulling() || eixo_.action == ReelAction::Steer;
    eixo_.lastAct = working ? LastAct::Working : LastAct::Idle;
    hands_.showReel(!working);
    hands_.holdReel(eixo_.action == ReelAction::GiveLine || eixo_.action == ReelAction::ReelIn);

    decide(dt);
    if (estab_) settle(dt);
    keepInWindow();
    act(dt);
}

void RigEixo::faceKite(float dt) {
    links_.bot.approachRotation(headingTo(axis_.point().position() - links_.bot.position()), 4, dt);
}

void RigEixo::settle(float dt) {
    axis_.rollToward(0, 0.4f, dt);
    // A pitch of 335 stops short of the 340 at which keepInWindow would start to steer.
    axis_.turnToward({335, axis_.ventY(), 0}, 0.08f, dt);
    axis_.coast(dt);
}

void RigEixo::act(float dt) {
    using enum ReelAction;
    const ReelAction action = eixo_.action;
    estab_ = action == Hold || action == GiveLine || action == ReelIn;
    if (action != Steer) hands_.restFingers();
    // A spin that is broken off starts its two seconds afresh.
    if (action != Spin) tempPp_ = 0;
    switch (action) {
    case Hold: return hands_.show(ArmAct::Hold);
    case Pull: return pull(dt);
    case Steer: return steer(dt);
    case Spin: return spin(dt);
    case GiveLine: axis_.pay(4 * dt); return hands_.giveLine(dt);
    case ReelIn: axis_.pay(-4 * dt); return hands_.reelIn(dt);
    }
}

void RigEixo::steer(float dt) {
    // In an attack, attack() already moves the kite's reach and roll, so steering adds only the
    // tug.
    if (!ataque_) {
        axis_.pay(2 * dt);
        axis_.rollToward(eixo_.backDir, 2, dt);
    }
    const float side = hands_.pulse(dt);
    const Steering& rates = inBand(SteeringRates, bandOf(eixo_.distLin));
    // With the first row of rates, a roll of 180 gives a pitch rate of -9.2, and a roll of 0 gives
    // -3.2.
    axis_.tug(between(axis_.rotZ(), 90, 270) ? rates.divingPitch : rates.pitch, rates.yaw * side, dt);
}

void RigEixo::pull(float dt) {
    axis_.pull(bandOf(eixo_.distLin), dt);
    if (!ataque_) axis_.pay(-4 * dt);
    hands_.show(ArmAct::Pull);
}

void RigEixo::spin(float dt) {
    const int band = bandOf(eixo_.distLin);
    axis_.pay(dt);
    axis_.spin(band, inBand(SpinRoll, band), dt);
    hands_.show(ArmAct::Spin);
    tempPp_ += dt;
    // The new action is first carried out on the next step, as act has already chosen its case.
    if (tempPp_ <= 2) return;
    tempPp_ = 0;
    ActPack01();
}

} // namespace game
