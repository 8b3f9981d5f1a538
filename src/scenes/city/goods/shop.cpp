/*
 * Builds the shop's panel, the cart button that opens it, and the Loja rules that run it. The
 * panel has three parts, each made by a function that returns links for the rules beside the
 * buttons still to be bound: the shelf of tabs and cells, the counter with preview and price, and
 * the player's belongings. buildShop makes all three, creates Loja from their links, and only then
 * binds the buttons, since the operations refer to it. Line colours can be changed from the outfit
 * panel as well, so its swatches and line picture are tied to the same rules.
 */
#include "scenes/city/goods/shop.h"

#include "art/hud/screen_art.h"
#include "art/pick_ups/coin.h"
#include "art/sound/sounds.h"

namespace scenes {
namespace {

using art::at;
using art::Icon;
using game::Loja;
using game::SlotCount;
namespace theme = art::theme;

// Four columns by three rows around the centre: cell 1 is at (-385, 252) and cell 12 at (77, -20).
// The counter reads these places again to write on the cells.
constexpr Fitting::Grid Cells{{-154, 116}, {4, 3}, {154, 136}};
// One row with a place for each of the player's slots.
constexpr Fitting::Grid SellRow{{-204, -268}, {SlotCount, 1}, {96, 100}};
/// Under the preview.
constexpr Fitting::Grid SwatchRows{{0, -64}, {6, 2}, Vec2(64)};

// The links go to Loja, while the buttons stay here until bindShelf has the rules to bind them to.
struct ShelfView {
    Loja::Shelf links;
    std::vector<art::IconButton> tabs, cells;
    Pager pager;
};

ShelfView addShelf(const Fitting& f, ui::Element& panel) {
    constexpr Fitting::Grid Tabs{{-526, 116}, {1, Loja::TabCount}, {114, 102}};
    const auto& designs = f.city.kit<art::KiteDesigns>();
    const auto& tackle = f.city.kit<art::Tackle>();
    std::vector<art::IconButton> tabs, cells;
    // Made before the tabs so that it lies behind them, and 6 larger than their pitch, 120 by 108,
    // so that its rim shows around the chosen one. The cells' marker works likewise with 4.
    ui::Element& tabMarker = f.w.patch(panel, at({}, Tabs.pitch + 6.0f), theme::Accent, 30).element();
    // Pipas, raias, lines, reels: bindShelf lists its operations in this order. The number made so
    // far, plus 1, is the place, as grids count from 1.
    for (const TextureRef& picture :
         {designs.pipas[1], designs.raias[0], tackle.lineIcons[3], tackle.reelIcons[2]})
        tabs.push_back(f.w.tile(panel, Tabs.place(static_cast<int>(tabs.size()) + 1), picture));
    ui::Element& cellMarker = f.w.patch(panel, at({}, Cells.pitch + 4.0f), theme::Accent, 30).element();
    for (int cell = 1; cell <= Loja::CellCount; ++cell) cells.push_back(f.cell(panel, Cells.place(cell)));
    const Pager pager(f.w, panel, {Cells.centre.x, -130});
    // Refs counts from 0 and Numbered from 1, hence the plain index for tabs and cell - 1 for
    // cells.
    const Loja::Shelf links{
        .tabs = Refs<ui::Element, Loja::TabCount>::from([&](int tab) -> auto& { return tabs[tab].element; }),
        .tabMarker = tabMarker,
        .escRaw = Numbered<ui::Image, Loja::CellCount>::from([&](int cell) -> auto& {
            return cells[cell - 1].icon;
        }),
        .cellMarker = cellMarker,
        .pager = pager.element,
        .pageLabel = pager.label};
    // The vectors are moved only now, after the links have been read out of them. The links refer
    // to the widgets, not to the vectors' elements, so the move leaves them valid.
    return {links, std::move(tabs), std::move(cells), pager};
}

void bindShelf(const Fitting& f, const ShelfView& shelf, Loja& loja) {
    // Matched to the tabs by index alone.
    const std::array turns{OP(loja, Pipas), OP(loja, Raias), OP(loja, Linhas), OP(loja, Carre)};
    for (int tab = 0; tab < Loja::TabCount; ++tab)
        f.bind(shelf.tabs[tab].button.onTap(turns.at(tab)), OP(loja, Editorfecha));
    // Each cell gets CentraLj first and then Esc with its own number, counted from 1.
    for (int cell = 1; cell <= Loja::CellCount; ++cell)
        f.bind(shelf.cells[cell - 1].button.onTap(OP(loja, CentraLj)), OP_N(loja, Esc, cell));
    f.bind(shelf.pager.previous, OP(loja, PageMenos));
    f.bind(shelf.pager.next, OP(loja, PageMais));
}

struct CounterView {
    Loja::Counter links;
    ui::Button& buy;
    ui::Button& palette;
    Fitting::Swatches lineLooks, reelColours;
};

/// A tab's own part of the panel, with a sentence under the shelf.
ui::Element& addDetails(const Fitting& f, ui::Element& panel, Vec2 card, const game::Phrase& note) {
    ui::Element& details = panel.child("Details", at(card, {}));
    // The group is centred on the card, but the sentence belongs under the shelf. Taking the
    // card's place away turns a position in the panel into one in the group: (-204, -130) becomes
    // (-584, -158).
    f.caption(details, at(Vec2(-204, -130) - card, {720, 64}), note,
              theme::sized(theme::tinted(theme::Body, theme::Soft), 25));
    return details;
}

// Builds the card that all tabs share, and a group of details for kites, for lines and for reels.
// Each group is one element, so that Loja can show or hide it as a whole.
CounterView addCounter(const Fitting& f, ui::Element& panel) {
    constexpr Vec2 Card{380, 28};
    // The same spot as the swatches. The note on kites, the line colours, the reel colours and the
    // hint all go here, so only one of them should be visible at a time.
    constexpr ui::Layout UnderPreview = at(SwatchRows.centre, {350, 110});
    const art::Widgets& w = f.w;
    ui::Element& card = w.patch(panel, at(Card, {412, 456}), theme::Well, 28).element();
    w.picture(card, at({0, 112}, Vec2(330)), w.sprites.glow, withAlpha(theme::Soft, 0.55f));
    ui::Image& preview = w.picture(card, at({0, 112}, Vec2(216)), f.city.kit<art::KiteDesigns>().none);
    const art::TextButton buy = w.textButton(card, at({88, -178}, {216, 84}), "", theme::Good);

    // A child of the card, unlike the details of lines and reels, which reach across the shelf and
    // so belong to the panel.
    ui::Element& kites = card.child("KiteDetails");
    f.caption(
        kites, UnderPreview,
        {"Vai para a primeira vaga livre.", "Goes into your first free slot.", "Va al primer hueco libre."},
        theme::Body);

    ui::Element& lines = addDetails(f, panel, Card,
                                    {"A linha mais forte corta a mais fraca. Mudar a cor é de graça.",
                                     "The stronger line cuts the weaker. Changing its colour is free.",
                                     "El hilo más fuerte corta al más débil. Cambiar el color es gratis."});
    w.icon(lines, at({148, 186}, Vec2(48)), Icon::Heart, theme::Good);
    // Writes on the shelf's cells from within the group for lines, so the figures go when the
    // group is hidden. For cell 1 that is (-385, 252) - (380, 28) + (36, -42) = (-729, 182). The
    // percentages come from Loja, so they cannot drift from its rules.
    for (int cell = 1; cell <= Loja::CellCount; ++cell)
        w.label(lines, at(Cells.place(cell).position - Card + Vec2(36, -42), {70, 28}),
                fmt::format("{}%", Loja::strengthOf(cell)), theme::Small);

    ui::Element& reels =
        addDetails(f, panel, Card,
                   {"Doze carretilhas, cada uma em doze cores.", "Twelve reels, each in twelve colours.",
                    "Doce carretes, cada uno en doce colores."});
    // An element of its own within the group, so that the colours can give way to the hint while
    // the rest of the group stays.
    ui::Element& colours = reels.child("ReelColours");
    ui::Text& hint = f.caption(reels, UnderPreview,
                               {"Toque na paleta para escolher a cor.", "Tap the palette to choose a colour.",
                                "Toca la paleta para elegir el color."},
                               theme::Body);
    return {.links{.preview = preview,
                   .price = w.label(card, at({-112, -176}, {164, 70}), {},
                                    theme::sized(theme::tinted(theme::Title, theme::Accent), 38)),
                   .buyCaption = buy.text,
                   .kiteDetails = kites,
                   .linPct = lines,
                   .strength = w.label(lines, at({148, 144}, {100, 40})),
                   .carrPct = reels,
                   .colours = colours,
                   .colourHint = hint.element()},
            .buy = buy.button,
            .palette = w.roundButton(reels, at({156, 50}, Vec2(80)), Icon::Palette, theme::Plain).button,
            .lineLooks = f.swatches(lines, SwatchRows, art::LineColors),
            .reelColours = f.swatches(colours, SwatchRows, art::PaintColors)};
}

void bindCounter(const Fitting& f, const CounterView& counter, const OutfitPanel& outfit, Loja& loja) {
    // Uses onTap and not bind, so this button has no click. Loja has an audio source with the
    // trade sound.
    counter.buy.onTap(OP(loja, Compra));
    f.bind(counter.palette, OP(loja, EditCor), Fitting::Toggle);
    // One loop serves three sets of swatches and counts by the shelf's cells. It holds only while
    // there are no more cells than swatches in a set.
    for (int look = 1; look <= Loja::CellCount; ++look) {
        f.bind(counter.reelColours[look], OP_N(loja, Cor, look));
        f.bind(counter.lineLooks[look], OP_N(loja, LinhaCor, look));
        // The outfit panel's swatches go through the same LinhaCor as the shop's. LoadLinha on the
        // player's line is registered after it.
        outfit.lineLooks[look].onTap(OP_N(loja, LinhaCor, look));
        f.bind(outfit.lineLooks[look], OP(f.kite.line, LoadLinha));
    }
}

struct BelongingsView {
    Loja::Belongings links;
    std::vector<art::IconButton> sell;
};

// Takes the outfit panel's line picture as well, so Loja has both images of the owned line and can
// keep them alike.
BelongingsView addBelongings(const Fitting& f, ui::Element& panel, ui::Image& outfitLine) {
    const art::Widgets& w = f.w;
    ui::Element& purse =
        w.patch(panel, at({344, 294}, {340, 58}), withAlpha(theme::Ink, 0.85f), 28).element();
    w.picture(purse, at(ui::anchor::Left, {32, 0}, Vec2(46)), f.city.kit<art::Coin>().face);
    f.caption(panel, at({-284, -198}, {590, 34}),
              {"Suas pipas: toque para vender", "Your kites: tap one to sell it",
               "Tus cometas: toca una para venderla"},
              theme::left(theme::Small));
    std::vector<art::IconButton> sell;
    // Slot n is at index n - 1, which both the links below and the binding in buildShop count on.
    for (int slot = 1; slot <= SlotCount; ++slot) sell.push_back(f.cell(panel, SellRow.place(slot)));

    const auto& tackle = f.city.kit<art::Tackle>();
    ui::Element& owned = w.patch(panel, at({390, SellRow.centre.y}, {392, 98}), theme::Well, 28).element();
    w.icon(owned, at({-156, 0}, Vec2(52)), Icon::Person, theme::Soft);
    const Loja::Belongings links{
        .money = w.label(purse, at({20, 0}, {260, 54})),
        .sellRow =
            Numbered<ui::Image, SlotCount>::from([&](int slot) -> auto& { return sell[slot - 1].icon; }),
        .linRaw{w.picture(owned, at({-70, 0}, Vec2(86)), tackle.lineIcons[0]), outfitLine},
        .strength = w.label(owned, at({24, 0}, {100, 50})),
        .carrRaw = w.picture(owned, at({136, 0}, Vec2(92)), tackle.reelIcons[0])};
    return {links, std::move(sell)};
}

} // namespace

Shop buildShop(const Fitting& f, const game::KiteSlots& slots, const OutfitPanel& outfit) {
    const art::Widgets& w = f.w;
    const HudLayers& layers = f.city.hud.layers;
    const art::IconButton open = w.roundButton(
        layers.prompts, at(ui::anchor::BottomRight, {-86, 244}, Vec2(116)), Icon::Cart, theme::Good);
    // A child of the button that reaches 8 beyond it on every side. Hiding the button hides the
    // rays too, but Loja can also switch them by themselves.
    ui::Element& rays = w.picture(open.element, art::inset(-8, -8), f.city.kit<art::ScreenArt>().rays,
                                  withAlpha(color::White, 0.3f))
                            .element();
    open.element.hide();

    ui::Element& veil = w.picture(layers.panels, ui::Fill, {}, theme::Veil).element();
    veil.add<ui::Control>();
    veil.hide();
    // Lies inside the veil, so hiding or showing the veil takes the whole shop with it. That is
    // why the veil, and not this element, is passed on as the panel.
    ui::Element& panel = w.panel(veil, at({-4, -8}, {1204, 672}));
    // The shelf comes before the counter, so that the percentages lie over the cells.
    const ShelfView shelf = addShelf(f, panel);
    const CounterView counter = addCounter(f, panel);
    const BelongingsView own = addBelongings(f, panel, outfit.linePicture);

    const auto& tackle = f.city.kit<art::Tackle>();
    const art::Reel& reel = f.kite.handReel;
    // Stands in the scene by itself and not under the veil, so the rules and their sound do not
    // depend on the panel being shown.
    Object& holder = f.city.scene.create("Shop");
    auto& loja = holder.add<Loja>(
        f.city.game,
        Loja::Links{
            .openPack = veil,
            .btnLoja = rays,
            .slots = slots,
            .stock{tackle.lineIcons, art::LineColors, tackle.reelIcons, tackle.reels, art::PaintColors},
            .tackle{reel.renderer, reel.paint, reel.thread},
            .shelf = shelf.links,
            .counter = counter.links,
            .own = own.links,
            .tradeMarker = w.picture(panel, at({1440, 0}, Vec2(84)), slots.catalogue.none),
            .coin = f.city.kit<art::Coin>().face,
            .aud = holder.add<AudioSource>(f.city.kit<art::Sounds>().trade)});
    bindShelf(f, shelf, loja);
    bindCounter(f, counter, outfit, loja);
    // Without a click, like the buy button. The slot's number is the one that vende receives.
    for (int slot = 1; slot <= SlotCount; ++slot) own.sell[slot - 1].button.onTap(OP_N(loja, vende, slot));
    return {loja, veil, open.button, w.closeButton(panel).button};
}

} // namespace scenes
