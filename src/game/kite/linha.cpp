#include "game/kite/linha.h"

#include "game/kite/flight_axis.h"

#include <algorithm>

namespace game {
namespace {

constexpr int PlainStrength = 100;

} // namespace

Linha::Linha(Object& object, Game& game, Links links)
    : Behaviour(object, game, "Linha"), links_(std::move(links)) {}

void Linha::start() {
    dye(chosenColour());
    colourDisplay(false);
}

void Linha::fixedStep(float dt) {
    if (state.menu.pause) return;
    if (!state.eixo.ativo) return shape_.takeDown();
    shape_.lay(state.eixo.puxa, dt);
    chooseSag();
    if (state.eixo.embol != Rig::None) judgeTangle();
}

void Linha::frame(float) {
    // After the steps' contacts, so that a line cut in them takes its readings off this very frame.
    if (!state.menu.pause) showPanel();
}

void Linha::chooseSag() {
    const EixoState& eixo = state.eixo;
    // Beyond the first band it is the band that counts, which stands still during a ground hit.
    const bool banded = eixo.distInt > 1;
    const Sag sag = sagOf(banded ? (static_cast<float>(eixo.distInt) - 0.5f) * BandWidth : eixo.dist);
    shape_.chooseSag(sag, eixo.puxa || (eixo.vem && sag == Sag::Under10));
}

void Linha::showPanel() {
    const Display& display = links_.display;
    const InventState& invent = state.invent;
    display.panel.setShown(state.movPlayer.movAct == PlayerMode::Kite && !invent.open);
    // Without a live reel there is no line to measure, least of all the one just cut: neither its strength
    // nor the length that was flown on it.
    display.readings.setShown(state.eixo.ativo);
    const auto full = static_cast<float>(std::max(invent.hpSave, PlainStrength));
    display.barHp.setFill(static_cast<float>(invent.hp) / full);
    display.shield.setShown(state.eixo.ativo && invent.shield > 0);
}

void Linha::colourBar() {
    const int hp = state.invent.hp;
    const bool onALimit = hp >= 70 && hp % 10 == 0;
    if (hp >= PlainStrength || onALimit) return;
    const auto& worn = links_.cor.worn;
    links_.display.barHp.color = worn[std::min<std::size_t>((PlainStrength - 1 - hp) / 10, worn.size() - 1)];
}

void Linha::colourDisplay(bool lost) {
    const Display& display = links_.display;
    const Colours& cor = links_.cor;
    display.rawLin.color = display.hpHub.style.color = lost ? cor.textLost : cor.text;
    display.track.color = lost ? cor.trackLost : cor.track;
    if (!lost) display.barHp.color = cor.whole;
}

void Linha::dye(Color colour) {
    links_.mat->color = links_.carrLin->color = colour;
}

Color Linha::chosenColour() const {
    const auto choice = static_cast<std::size_t>(state.loja.corLin);
    return links_.linCor[choice < links_.linCor.size() ? choice : 0];
}

void Linha::LoadLinha() {
    run(linPower());
}

Sequence Linha::linPower() {
    const Color corOri = chosenColour();
    co_await wait(0.2f);
    state.linha.cutLin = false;
    dye(corOri);
    colourDisplay(false);
    state.invent.hp = std::max(state.invent.hpSave, PlainStrength);
}

} // namespace game
