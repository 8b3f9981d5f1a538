/*
 * Turns button presses into flags and decides in each fixed step what becomes of them. The
 * handlers leave their flags in eixo_, and the step then flies the kite or fights a tangle. While
 * the axis is inactive the step resets it instead, so a reel or pull pressed then is dropped.
 */
#include "game/kite/eixo.h"

namespace game {
namespace {

constexpr float PressedScale = 0.9f;

} // namespace

Eixo::Eixo(Object& object, Game& game, Links links)
    : Behaviour(object, game, "Eixo"), links_(std::move(links)) {}

void Eixo::start() {
    eixo_.ativo = false;
    stickHome_ = links_.sticks.box.position();
}

void Eixo::fixedStep(float dt) {
    // A pause only silences the reel; the flight state is kept.
    if (state.menu.pause) return hush();
    if (!eixo_.ativo) return reset();
    eixo_.embol == Rig::None ? fly(dt) : stepTangled(dt);
    timeEscape(dt);
}

void Eixo::reset() {
    axis_.reset(axis_.ventY());
    clearTangle();
    showSticks(false, false);
    links_.btn.walk.hide();
    letGo();
    stopWalking();
    eixo_.fadeDesbic = estab_ = false;
    offDesb_ = 0;
    eixo_.embol = Rig::None;
    eixo_.dist = 1;
    // Band 1, since stow() uses 0 for a line that is all in.
    eixo_.distInt = 1;
    links_.box.setSize({1, 1, 0.5f});
    hands_.show(ArmAct::Reset);
    hands_.showReel(false);
    hush();
}

void Eixo::letGo() {
    eixo_.vai = eixo_.vem = eixo_.puxa = eixo_.desb = posPuxa_ = false;
    hands_.endPulse();
}

void Eixo::stopWalking() {
    eixo_.anda = eixo_.susp = false;
    links_.btn.walk.setScale(1);
}

void Eixo::measure() {
    eixo_.dist = axis_.length();
    showGauge();
}

// A button outranks the stick: pressing one ends steering until desb is set anew.
void Eixo::press(bool& flag, ui::Element& button) {
    flag = true;
    eixo_.desb = eixo_.susp = false;
    button.setScale(PressedScale);
}

void Eixo::lift(bool& flag, ui::Element& button) {
    flag = false;
    button.setScale(1);
}

void Eixo::puxaOff() {
    // The button is also let go when it leaves the screen, which must not set the kite spinning.
    posPuxa_ = rotPos_ && links_.btn.pull.shown();
    lift(eixo_.puxa, links_.btn.pull);
}

void Eixo::rodaOn() {
    rotPos_ = !rotPos_;
    links_.btn.spin.show(rotPos_);
}

// Resets the pictures only; the flags behind the buttons stay as they are.
void Eixo::RepoBtn() {
    const Buttons& btn = links_.btn;
    for (ui::Element* button : {&btn.give, &btn.reelIn, &btn.pull, &btn.pullBack, &btn.walk})
        button->setScale(1);
}

void Eixo::Deslocar() {
    if (eixo_.anda) {
        stopWalking();
        hands_.show(ArmAct::Hold);
        state.camPipa.ang = KiteView::Behind;
    } else {
        eixo_.anda = true;
        state.camPipa.ang = KiteView::Free;
    }
}

} // namespace game
