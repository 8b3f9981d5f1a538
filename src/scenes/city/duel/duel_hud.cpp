/*
 * Lays out the duel's widgets and returns references to them as DuelScreen::Links. Apart from the
 * names beside the score, the "X1" mark and the starting zeros, the texts are left empty here.
 * Title and score go on the cinematic layer, warning and closing bar on the notices layer. Each
 * helper builds one group under a panel of its own, so a group can be shown or hidden through a
 * single element.
 */
#include "scenes/city/duel/duel_hud.h"

#include "art/duel/duel_art.h"
#include "art/ui/widgets.h"
#include "scenes/common/wording.h"

namespace scenes {
namespace {

using art::at;
using game::DuelScreen;
namespace theme = art::theme;
namespace anchor = ui::anchor;

// Phrases are given in the order Portuguese, English, Spanish.
constexpr game::Phrase You{"Você", "You", "Tú"};
constexpr game::Phrase Opponent{"Rival", "Rival", "Rival"};

// The holder carries the heading and the figure, while the rule strip is its sibling with a band
// of its own. Moving or scaling the holder therefore leaves the rule where it is.
DuelScreen::Title addTitle(const City& city, ui::Element& layer) {
    const auto& w = city.kit<art::Widgets>();
    ui::Element& panel = layer.child("DuelTitle");
    ui::Element& holder = panel.child("Holder", at({}, {860, 108}));
    holder.add<ui::Image>(city.kit<art::DuelArt>().band);
    ui::Element& strip = w.picture(panel, at({0, -160}, {800, 56}), city.kit<art::DuelArt>().band).element();
    return {.panel = panel,
            .holder = holder,
            .heading = w.label(holder, at({0, 2}, {680, 104}), {}, theme::sized(theme::Banner, 72)),
            .figure = w.label(holder, at({0, -126}, {600, 160}), {}, theme::sized(theme::Banner, 116)),
            .ruleStrip = strip,
            .rule = w.label(strip, at({}, {620, 52}), {}, theme::sized(theme::Label, 34))};
}

// `side` is -1 for left or 1 for right and mirrors the layout around the "X1" in the middle. On
// the right the coloured cell covers 30 to 86 and the name 90 to 166, which just fits the panel's
// half width of 175. Returned is the number's text, since the name does not change during a duel.
ui::Text& addPoints(const City& city, ui::Element& panel, float side, const game::Phrase& who, Color color) {
    const auto& w = city.kit<art::Widgets>();
    say(city, w.label(panel, at({side * 128, 0}, {76, 40}), {}, theme::Small), who);
    ui::Element& cell = w.patch(panel, at({side * 58, 0}, {56, 52}), color, 14).element();
    return w.label(cell, ui::Fill, "0", theme::sized(theme::Label, 38));
}

/// At the top, clear of the titles and of the rule line beneath them, and to the left of the kite wheel's
/// side buttons, which would lie under its middle.
DuelScreen::Score addScore(const City& city, ui::Element& layer) {
    const auto& w = city.kit<art::Widgets>();
    ui::Element& panel = w.patch(layer, at(anchor::Top, {-212, -46}, {350, 66}), theme::Panel, 22).element();
    w.label(panel, at({}, {56, 44}), "X1", theme::tinted(theme::sized(theme::Title, 30), theme::Accent));
    // The texts follow the order of the struct: the player's points first, on the left, then the
    // opponent's on the right.
    return {panel, addPoints(city, panel, -1, You, theme::Plain),
            addPoints(city, panel, 1, Opponent, theme::Bad)};
}

// The countdown and the ring are placed below the band, outside the panel's own rectangle, yet
// they are its children and appear and vanish with it.
DuelScreen::Warning addWarning(const City& city, ui::Element& layer) {
    const auto& w = city.kit<art::Widgets>();
    ui::Element& panel = layer.child("DuelWarning", at({0, 150}, {1000, 96}));
    panel.add<ui::Image>(city.kit<art::DuelArt>().band);
    // The ring is the parent of the running figure. `indica` refers to the figure alone, so it can
    // be turned or moved while the ring stays still.
    ui::Element& circle =
        w.picture(panel, at({80, -110}, Vec2(100)), w.sprites.ring, theme::Accent).element();
    return {.panel = panel,
            .text = w.label(panel, at({}, {860, 84}), {}, theme::sized(theme::Title, 50)),
            .countdown = w.label(panel, at({0, -235}, {160, 130}), {},
                                 theme::tinted(theme::sized(theme::Banner, 96), theme::Bad)),
            .indica = w.icon(circle, at({}, Vec2(70)), art::Icon::Run).element()};
}

// The label covers -165 to -35 and the bar -33 to 157, so a longer label or a wider bar would make
// them overlap.
DuelScreen::Closing addClosing(const City& city, ui::Element& layer) {
    const auto& w = city.kit<art::Widgets>();
    ui::Element& panel = w.patch(layer, at(anchor::Bottom, {0, 108}, {350, 46}), theme::Panel, 22).element();
    return {panel, w.label(panel, at({-100, 0}, {130, 36}), {}, theme::Small),
            w.progressBar(panel, at({62, 0}, {190, 18})).bar};
}

} // namespace

DuelScreen::Links buildDuelHud(const City& city) {
    ui::Element& layer = city.hud.layers.notices;
    // The titles and the score lie over the curtain that hides the placing of the duellists.
    ui::Element& overCurtain = city.hud.layers.cinematic;
    // The colours are handed over with the widgets, so a change of the theme reaches the duel's
    // texts from here.
    return {.title = addTitle(city, overCurtain),
            .score = addScore(city, overCurtain),
            .warning = addWarning(city, layer),
            .closing = addClosing(city, layer),
            .cor{.plain = color::White,
                 .figure = theme::Accent,
                 .won = theme::Good,
                 .lost = theme::Bad,
                 .fight = theme::Accent}};
}

} // namespace scenes
