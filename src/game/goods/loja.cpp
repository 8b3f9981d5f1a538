/*
 * Carries out the player's actions in the shop: changing tab or page, buying, selling and closing.
 * A purchase first hands over the ware through one of three handlers, each of which returns the
 * element where the ware will be shown; trade then changes the money, stores it and sends the
 * marker flying there. A sale ends in the same trade, with the money display as its goal. Reel
 * choices travel through the preferences: the purchase writes them and Editorfecha reads them
 * back.
 */
#include "game/goods/loja.h"

#include "game/state/keys.h"

namespace game {
namespace {

constexpr IntKey CorLin{"corLin", 0, 0, Loja::CellCount};   ///< The line's look.
constexpr IntKey CorCarr{"corCarr", 0, 0, Loja::CellCount}; ///< The reel's colour.
constexpr IntKey TexCarr{"texCarr", 0, 0, Loja::CellCount}; ///< The reel's model.

/// To buy and to sell, whatever the design.
constexpr float KitePrice = 1;
// With twelve cells a page, wareIn reaches index 35, so tex must hold at least 36 kites.
constexpr int PipaPages = 3;

} // namespace

void Loja::start() {
    state.loja.corLin = prefs.read(CorLin);
    Editorfecha();
}

Sequence Loja::PosTipo(Tab tab) {
    tipo_ = tab;
    page_ = 1;
    co_await wait(0.1f);
    Esc(1);
    CentraLj();
}

Sequence Loja::PosPage(int turn) {
    // PipaPages is added before the remainder so that turning back from page 1 stays non-negative:
    // (1 - 1 - 1 + 3) % 3 + 1 = 3. Forward from page 3 gives 1.
    page_ = (page_ - 1 + turn + PipaPages) % PipaPages + 1;
    co_await wait(0.1f);
    Esc(1);
    CentraLj();
}

Sequence Loja::FechaTime() {
    prefs.write(key::HpSave, state.invent.hpSave);
    // Returns to the first tab and page for the next opening; the cell is reset after 0.1 s, while
    // the panel is still up.
    Pipas();
    co_await wait(0.2f);
    state.loja.open = false;
}

void Loja::CentraLj() {
    for (ui::Image& cell : links_.shelf.escRaw) cell.element().setAngle(0);
}

// Kite lists count from 0, so cell 1 of page 2 is tex[12]. Line and reel lists keep the starting
// item at 0, so there the cell number is the index itself.
const TextureRef& Loja::wareIn(int cell) const {
    switch (tipo_) {
    case RaiaTab: return links_.slots.catalogue.raiTex[cell - 1];
    case LineTab: return links_.stock.linTex[cell];
    case ReelTab: return links_.stock.carrTex[cell];
    default: return links_.slots.catalogue.tex[CellCount * (page_ - 1) + cell - 1];
    }
}

float Loja::custo() const {
    if (sellsKites()) return KitePrice;
    // Lines cost 14 for cell 1 up to 168 for cell 12; reels cost 14 up to 36.
    return static_cast<float>(tipo_ == LineTab ? 14 * escolha_ : 12 + 2 * escolha_);
}

void Loja::Compra() {
    // The test for a full inventory also protects PipaVaga, whose value() throws when no slot is
    // free.
    if (state.menu.din < custo() || (sellsKites() && links_.slots.full())) return;
    const ui::Image& ware = links_.counter.preview;
    links_.tradeMarker.texture = wareIn(escolha_);
    links_.tradeMarker.color = ware.color;
    trade(-custo(), ware.element(), sellsKites() ? PipaVaga() : tipo_ == LineTab ? LinTroca() : CarrTroca());
}

ui::Element& Loja::PipaVaga() {
    const int slot = links_.slots.firstFree().value();
    links_.slots.put(slot, wareIn(escolha_));
    // With the money that it cost, in the same commit, so that no end of the game can part the two.
    links_.slots.store(prefs, slot);
    return links_.own.sellRow[slot].element();
}

ui::Element& Loja::LinTroca() {
    state.invent.hpSave = strengthOf(escolha_);
    prefs.write(key::HpSave, state.invent.hpSave);
    LinhaCor(escolha_);
    return links_.own.linRaw[0].element();
}

ui::Element& Loja::CarrTroca() {
    prefs.write(CorCarr, corSet_);
    prefs.write(TexCarr, escolha_);
    // Takes up the new reel 0.2 s later, by reading back the two values just written.
    run(FechaEdit());
    return links_.own.carrRaw.element();
}

void Loja::vende(int slot) {
    if (!links_.slots.occupied(slot)) return;
    // Clearing comes before storing, so that the store receives the empty slot.
    links_.slots.clear(slot);
    // Like a purchase: the kite goes from the store with the money that it brought.
    links_.slots.store(prefs, slot);
    links_.tradeMarker.texture = links_.coin;
    links_.tradeMarker.color = color::White;
    trade(KitePrice, links_.own.sellRow[slot].element(), links_.own.money.element());
}

void Loja::trade(float amount, const ui::Element& from, const ui::Element& to) {
    state.menu.din += amount;
    prefs.write(key::Din, state.menu.din);
    links_.tradeMarker.element().setScreenPosition(from.screenPosition());
    // Only the address is kept, and flyMarker reads it for up to a second, so the target must
    // outlive the flight.
    vg_ = &to;
    tradeT_ = 0;
    links_.aud.play();
}

void Loja::LinhaCor(int look) {
    state.loja.corLin = look;
    prefs.write(CorLin, look);
    links_.tackle.corOri->color = links_.stock.cor[look];
    showLine();
}

Sequence Loja::FechaEdit() {
    co_await wait(0.2f);
    Editorfecha();
}

void Loja::Editorfecha() {
    showColours(false);
    corCarr_ = prefs.read(CorCarr);
    texCarr_ = prefs.read(TexCarr);
    showReel();
}

} // namespace game
