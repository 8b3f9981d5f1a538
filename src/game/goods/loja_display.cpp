/*
 * Brings the shop's display up to date from its state. While the game is not paused, frame copies
 * the open tab, page, chosen cell and belongings to the panel, so an action such as Esc need only
 * change a field and the next frame shows it. The reel and its colour panel are instead refreshed
 * when an action calls for it.
 */
#include "game/goods/loja.h"
#include "game/state/phrase.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr Phrase Buy{"Comprar", "Buy", "Compra"};
/// The colours that the reels are shown in on the shelf.
constexpr std::array<int, Loja::CellCount> ShelfColours{12, 4, 2, 3, 6, 7, 10, 5, 1, 9, 4, 7};

} // namespace

void Loja::frame(float dt) {
    if (state.menu.pause) return;
    // Comes before the test for an open shop because one of the two line pictures is on the outfit
    // panel.
    showLine();
    links_.openPack.setShown(state.loja.open);
    if (!state.loja.open) return links_.btnLoja.turn(-8);
    showShelf(dt);
    // Must follow showShelf, which steps the swing: the preview copies the cell marker's scale,
    // and would otherwise pulse a frame late.
    showCounter();
    showBelongings();
    flyMarker(dt);
}

void Loja::showLine() {
    for (ui::Image& image : links_.own.linRaw) image.texture = links_.stock.linTex[state.loja.corLin];
}

void Loja::showReel() {
    const Stock& stock = links_.stock;
    links_.own.carrRaw.texture = stock.carrTex[texCarr_];
    links_.tackle.myRend.mesh = stock.carrMesh[texCarr_];
    // The picture in the shop and the paint of the reel in the hand get the same colour.
    links_.own.carrRaw.color = links_.tackle.carrMat->color = stock.corbtn[corCarr_];
}

void Loja::showColours(bool shown) {
    links_.counter.colours.setShown(shown);
    links_.counter.colourHint.setShown(!shown);
}

void Loja::showShelf(float dt) {
    const Shelf& shelf = links_.shelf;
    for (int cell = 1; cell <= CellCount; ++cell) {
        shelf.escRaw[cell].texture = wareIn(cell);
        shelf.escRaw[cell].color =
            tipo_ == ReelTab ? links_.stock.corbtn[ShelfColours.at(cell - 1)] : color::White;
    }
    ui::Element& chosen = shelf.escRaw[escolha_].element();
    shelf.tabMarker.setScreenPosition(shelf.tabs[tipo_].screenPosition());
    shelf.cellMarker.setScreenPosition(chosen.screenPosition());
    swing_.step(chosen, shelf.cellMarker, dt);
    shelf.pager.setShown(sellsKites());
    // The 3 repeats PipaPages from the shop's actions, so both must change together. The second
    // model has a single page, and wareIn ignores page_ for it.
    shelf.pageLabel.set(tipo_ == PipaTab ? fmt::format("{}/3", page_) : "1/1");
}

void Loja::showCounter() {
    const Counter& counter = links_.counter;
    counter.preview.texture = wareIn(escolha_);
    // A reel is previewed in the picked colour, which is the one CarrTroca stores, and not in its
    // shelf colour.
    counter.preview.color = tipo_ == ReelTab ? links_.stock.corbtn[corSet_] : color::White;
    counter.preview.element().setScale(links_.shelf.cellMarker.scale());
    counter.price.set(game.currency(custo()));
    counter.buyCaption.set(Buy[state.gamePlay.ling]);
    counter.strength.set(fmt::format("{}%", strengthOf(escolha_)));
    counter.kiteDetails.setShown(sellsKites());
    counter.linPct.setShown(tipo_ == LineTab);
    counter.carrPct.setShown(tipo_ == ReelTab);
}

void Loja::showBelongings() {
    const Belongings& own = links_.own;
    own.money.set(game.currency(state.menu.din));
    own.strength.set(fmt::format("{}%", state.invent.hpSave));
    for (int slot = 1; slot <= SlotCount; ++slot) own.sellRow[slot].texture = links_.slots.design(slot);
}

void Loja::flyMarker(float dt) {
    ui::Element& marker = links_.tradeMarker.element();
    tradeT_ += dt;
    // The clock runs on between flights, which is harmless because trade sets it back to 0. After
    // one second the target is dropped and the marker hides.
    if (tradeT_ > 1) vg_ = nullptr;
    marker.setShown(vg_ != nullptr);
    if (vg_) marker.setScreenPosition(approach(marker.screenPosition(), vg_->screenPosition(), 8, dt));
}

} // namespace game
