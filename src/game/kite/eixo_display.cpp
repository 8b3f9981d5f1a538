/*
 * Shows the flight on screen and in sound. fly() calls showFlight() before it works the kite, so
 * that gateSound() can enable the source before a pull or a steer calls sound(), which does
 * nothing while the source is disabled. hush() silences the line and the drum at once, for a pause
 * or a reset.
 */
#include "game/kite/eixo.h"

#include <cmath>

namespace game {
namespace {

/// The line's hiss does not carry from farther bands.
constexpr int LastAudibleBand = 2;

} // namespace

void Eixo::showFlight(float dt) {
    hands_.showReel(eixo_.lastAct == LastAct::Idle);
    hands_.holdReel(eixo_.vai || eixo_.vem);
    if (!eixo_.desb) hands_.restFingers();
    links_.btn.offBtn.show();
    links_.btn.walk.show();
    gateSound(dt);
    offerSteering(dt);
}

void Eixo::showGauge() {
    const Gauge& gauge = links_.jardHud;
    gauge.bar.setFill(eixo_.dist / LongestLine);
    // The bar changes colour over the last metre of line.
    gauge.bar.color = eixo_.dist > LongestLine - 1 ? gauge.nearEnd : gauge.normal;
    gauge.metres.set(std::to_string(std::lround(eixo_.dist)) + " m");
}

void Eixo::offerSteering(float dt) {
    const bool offered = !eixo_.anda && state.pipa.relo == KiteState::OnLine && !state.invent.open;
    showSticks(offered, offered && state.camPipa.ang != KiteView::Free);
    links_.btn.steering.show(offered);
    if (!offered && eixo_.dist > 2) links_.btn.walk.approachScale(state.menu.evenSecond() ? 1 : 1.2f, 2, dt);
}

void Eixo::showSticks(bool steering, bool looking) {
    const Sticks& sticks = links_.sticks;
    sticks.desbGo.setShown(steering);
    sticks.viewGo.setShown(looking);
    // pointNose() steers by the handle's position, so a hidden stick must not keep an old
    // deflection.
    if (!steering) sticks.joyDesb.setPosition({});
}

void Eixo::sendStickHome(float dt) {
    ui::Element& box = links_.sticks.box;
    // A stick that is held but outranked by a button stays under the finger.
    if (eixo_.desb || box.position() == stickHome_) return;
    // steer() sets this count back to 0, so the base goes home only after more than two seconds
    // without steering.
    offDesb_ += dt;
    if (offDesb_ <= 2) return;
    box.setPosition(stickHome_);
    hands_.endPulse();
    offDesb_ = 0;
}

void Eixo::tintStick(float dt) {
    const Sticks& sticks = links_.sticks;
    Color& base = sticks.baseImage.color;
    Color& handle = sticks.handleImage.color;
    // Matches work(), which does not steer during a pull or a reel-in. The tint is set at once
    // here, where the others are eased.
    if (!eixo_.fadeDesbic && (eixo_.puxa || eixo_.vem)) {
        base = handle = sticks.blocked;
        return;
    }
    base = approach(base, eixo_.fadeDesbic ? sticks.fadedBase : sticks.rest, 2, dt);
    handle = approach(handle, eixo_.fadeDesbic ? sticks.fadedHandle : sticks.rest, 2, dt);
}

void Eixo::gateSound(float dt) {
    AudioSource& drum = links_.sound.drum;
    // Giving and reeling in together cancel out, and giving alone does nothing at full length; the
    // drum is silent in both cases.
    const bool winding = (eixo_.vai && eixo_.dist < LongestLine) != eixo_.vem;
    winding ? drum.playIfSilent(drum.clip()) : drum.stop();

    AudioSource& aud = links_.sound.aud;
    if (eixo_.lastAct == LastAct::Working) {
        if (eixo_.distInt <= LastAudibleBand) aud.enable();
        return;
    }
    aud.stop();
    aud.volume = approach(aud.volume, 0, 2, dt);
    if (aud.volume < 0.1f) aud.disable();
}

void Eixo::hush() {
    links_.sound.aud.volume = 0;
    links_.sound.aud.disable();
    links_.sound.drum.stop();
}

void Eixo::sound(const ClipRef& clip, float pitch, float volume, float rate, float dt) {
    AudioSource& aud = links_.sound.aud;
    if (!aud.enabled()) return;
    aud.pitch = pitch;
    aud.volume = approach(aud.volume, volume, rate, dt);
    aud.setClip(clip);
    aud.playIfSilent(clip);
}

} // namespace game
