#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/goods/kite_slots.h"
#include "game/goods/swing.h"
#include "game/state/behaviour.h"

namespace game {

/// The shop. It sells kites, lines and reels, buys kites back, and dresses the player's reel.
class Loja : public Behaviour {
public:
    enum Tab { PipaTab, RaiaTab, LineTab, ReelTab, TabCount };
    static constexpr int CellCount = 12;

    /// The full strength of line 1..12, in percent.
    static constexpr int strengthOf(int line) { return 100 + 20 * line; }

    /// Lines and reels. In each list, 0 is what the player starts with.
    struct Stock {
        std::span<const TextureRef> linTex;  ///< Pictures of the lines.
        std::span<const Color> cor;          ///< Their colours.
        std::span<const TextureRef> carrTex; ///< Pictures of the reels.
        std::span<const MeshRef> carrMesh;   ///< Their models.
        std::span<const Color> corbtn;       ///< The colours that they come in.
    };

    /// What is in the player's hand.
    struct Tackle {
        MeshRenderer& myRend; ///< The reel.
        MaterialRef carrMat;  ///< Its paint.
        MaterialRef corOri;   ///< The line on it.
    };

    struct Shelf {
        Refs<ui::Element, TabCount> tabs;
        ui::Element& tabMarker;
        Numbered<ui::Image, CellCount> escRaw; ///< The cells' pictures.
        ui::Element& cellMarker;
        ui::Element& pager; ///< Under the kites.
        ui::Text& pageLabel;
    };

    /// The chosen item.
    struct Counter {
        ui::Image& preview;
        ui::Text& price;
        ui::Text& buyCaption;
        ui::Element& kiteDetails;
        ui::Element& linPct; ///< Details of a line.
        ui::Text& strength;
        ui::Element& carrPct; ///< Details of a reel.
        ui::Element& colours; ///< The panel of reel colours, and what it replaces.
        ui::Element& colourHint;
    };

    /// What the player owns.
    struct Belongings {
        ui::Text& money;
        Numbered<ui::Image, SlotCount> sellRow;
        Refs<ui::Image, 2> linRaw; ///< The line: here, and on the outfit panel.
        ui::Text& strength;
        ui::Image& carrRaw; ///< The reel.
    };

    struct Links {
        ui::Element& openPack; ///< The whole panel.
        ui::Element& btnLoja;  ///< Turns on the button that opens it.
        KiteSlots slots;
        Stock stock;
        Tackle tackle;
        Shelf shelf;
        Counter counter;
        Belongings own;
        /// Flies from where something was to where it goes. It is a child of the panel.
        ui::Image& tradeMarker;
        TextureRef coin;
        AudioSource& aud; ///< Holds the sound of a trade.
    };

    Loja(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Loja"), links_(std::move(links)) {}

    void start() override;
    void frame(float dt) override;

    // The tabs: diamond kites, the second model, lines and reels.
    void Pipas() { run(PosTipo(PipaTab)); }
    void Raias() { run(PosTipo(RaiaTab)); }
    void Linhas() { run(PosTipo(LineTab)); }
    void Carre() { run(PosTipo(ReelTab)); }
    // The next page, and the previous.
    void PageMais() { run(PosPage(1)); }
    void PageMenos() { run(PosPage(-1)); }
    /// Chooses cell 1..12.
    void Esc(int cell) { escolha_ = cell; }
    /// Straightens the cells' pictures.
    void CentraLj();
    /// Buys what is chosen, if there is the money and the room.
    void Compra();
    /// Sells the kite in slot 1..8.
    void vende(int slot);
    /// Opens or closes the panel of reel colours.
    void EditCor() { showColours(!links_.counter.colours.shownSelf()); }
    /// Closes the panel of colours, and takes up the reel that is owned.
    void Editorfecha();
    /// Picks colour 1..12 for the next reel that is bought.
    void Cor(int colour) { corSet_ = colour; }
    /// Gives the line the look of line 1..12, for nothing.
    void LinhaCor(int look);
    /// Closes the shop.
    void FechaLoja() { run(FechaTime()); }

private:
    Sequence PosTipo(Tab tab);
    Sequence PosPage(int turn);
    Sequence FechaTime();
    Sequence FechaEdit();
    void showColours(bool shown);

    bool sellsKites() const { return tipo_ == PipaTab || tipo_ == RaiaTab; }
    const TextureRef& wareIn(int cell) const;
    /// The price of the chosen cell.
    float custo() const;
    // Hand over the chosen kite, line or reel, and give the place where it is shown.
    ui::Element& PipaVaga();
    ui::Element& LinTroca();
    ui::Element& CarrTroca();
    void trade(float amount, const ui::Element& from, const ui::Element& to);

    void showLine();
    void showReel();
    void showShelf(float dt);
    void showCounter();
    void showBelongings();
    void flyMarker(float dt);

    Links links_;
    Swing swing_{1.04f};
    Tab tipo_ = PipaTab; ///< The open tab.
    int page_ = 1;
    int escolha_ = 1;                 ///< The chosen cell.
    int corSet_ = 0;                  ///< The colour picked for a reel.
    int corCarr_ = 0;                 ///< The colour of the owned reel.
    int texCarr_ = 0;                 ///< Its model.
    const ui::Element* vg_ = nullptr; ///< Where the trade marker is flying to, if it is.
    float tradeT_ = 0;                ///< Seconds that it has flown.
};

} // namespace game
