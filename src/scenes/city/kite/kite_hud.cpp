/*
 * Lays out the buttons and readouts shown while a kite is flown, then ties the buttons to the
 * reel's operations. Building and binding are separate steps: `buildKiteHud` returns references to
 * the elements it made, an `Eixo` is built from some of them, and `bindReel` then hangs its
 * operations on the same buttons. The tug-of-war has a pack of its own beside the flight buttons
 * on the reel's layer, and the two packs put some of their buttons on the same spots.
 */
#include "scenes/city/kite/kite_hud.h"

#include "art/ui/widgets.h"
#include "game/player/sticks.h"
#include "scenes/common/operations.h"

namespace scenes {
namespace {

using namespace ui::anchor;
using art::at;
using art::Icon;
using art::Widgets;
namespace theme = art::theme;

// The right thumb rests on the pull, with the other two of the reel a roll of the thumb away.
constexpr ui::Layout PullPlace = at(BottomRight, {-118, 116}, Vec2(152));
// Centre to centre this is 20 across and 156 up from the pull, about 157. The radii are 58 and 76,
// so some 23 is left between the two.
constexpr ui::Layout GivePlace = at(BottomRight, {-98, 272}, Vec2(116));
// Shared by the reel-in button and the tug's step back, as `PullPlace` is by the pull and the
// heave. The two packs would cover each other if both were shown.
constexpr ui::Layout ReelInPlace = at(BottomRight, {-274, 90}, Vec2(116));
constexpr ui::Layout SpinPlace = at(BottomRight, {-238, 240}, Vec2(80));
constexpr ui::Layout ViewPlace = at(BottomRight, {-400, 72}, Vec2(80));
constexpr ui::Layout WalkPlace = at(BottomRight, {-70, 398}, Vec2(80));

constexpr Color GaugeBlue = rgb(0x5CC8FF);

/// Shrinks a button's icon and puts the reel beside it.
void addReelIcon(const Widgets& w, const art::IconButton& button) {
    ui::Element& arrows = button.icon.element();
    arrows.setScale(0.72f);
    arrows.setPosition({0, 19});
    w.icon(button.element, at({0, -23}, Vec2(44)), Icon::Reel);
}

KiteHud::Tug addTug(const Widgets& w, ui::Element& layer) {
    ui::Element& pack = layer.child("TugOfWar");
    const art::ProgressBar bar = w.progressBar(pack, at(Bottom, {-60, 150}, {520, 44}), theme::Bad);
    // This patch is what the caller gets as the bar, not the fill of the progress bar beneath it.
    ui::Image& ours = w.patch(bar.element, art::inset(3, 3), theme::Good, 22);
    // The middle of the bar. Its height of 38 is the bar's 44 less the inset of 3 above and below.
    w.patch(bar.element, at({}, {4, 38}), withAlpha(color::White, 0.7f), 2);
    w.icon(bar.element, at(Left, {-36, 0}, Vec2(56)), Icon::Alert, theme::Bad);
    w.icon(bar.element, at(Right, {36, 0}, Vec2(56)), Icon::Scissors, theme::Good);
    // Anchored at the left end, so an x from 0 to 520 spans the bar.
    ui::Element& marker =
        w.icon(bar.element, at(Left, {0, 4}, Vec2(84)), Icon::Kite, theme::Accent).element();

    const art::IconButton heave = w.holdButton(pack, PullPlace, Icon::Hand, theme::Accent);
    // The outer element holds the place above the heave button, with the x of `PullPlace` written
    // out again, so the two have to change together. The inner one is returned, and can move
    // without losing its home.
    ui::Element& hint =
        pack.child("HintHome", at(BottomRight, {-118, 232}, {})).child("Hint", at({1, 1}, {}));
    // The arrow is turned over on the way down, which is when it should point at the button.
    ui::Element& arrow = w.icon(hint, at({}, Vec2(76)), Icon::ArrowUp, theme::Accent).element();
    // It hides with the tug's pack, but is handed on to `addButtons` so that it reaches the reel
    // with the other buttons.
    ui::Element& pullBack = w.holdButton(pack, ReelInPlace, Icon::Walk).element;
    w.icon(pullBack, at({-34, 0}, Vec2(40)), Icon::Left);
    pack.hide();
    return {pack, ours, marker, hint, arrow, heave.button, pullBack};
}

game::Eixo::Buttons addButtons(const Widgets& w, const HudLayers& layers, ui::Element& pullBack) {
    ui::Element& flight = layers.reel.child("ReelButtons");
    const art::IconButton give = w.holdButton(flight, GivePlace, Icon::DoubleUp);
    const art::IconButton reelIn = w.holdButton(flight, ReelInPlace, Icon::DoubleDown);
    addReelIcon(w, give);
    addReelIcon(w, reelIn);
    const art::IconButton pull = w.holdButton(flight, PullPlace, Icon::Flash, withAlpha(theme::Accent, 0.9f));
    const art::IconButton spin = w.roundButton(flight, SpinPlace, Icon::RotateRight);
    // It must outlast the reel's buttons, which walking takes off the screen.
    const art::IconButton walk = w.roundButton(layers.top, WalkPlace, Icon::Walk);
    walk.element.hide();
    return {.offBtn = flight,
            .give = give.element,
            .reelIn = reelIn.element,
            .pull = pull.element,
            .pullBack = pullBack,
            .walk = walk.element,
            .spin{spin.icon, w.sprite(Icon::RotateRight), w.sprite(Icon::ArrowUp)},
            .steering{walk.icon, w.sprite(Icon::Walk), w.sprite(Icon::Kite)}};
}

/// A row of the line's panel: an icon, and a bar with a figure on it.
struct Meter {
    ui::Image& icon;
    art::ProgressBar bar;
    ui::Text& figure;
};

/// The icon goes on the panel, and the bar on `readings`, which lies over the panel.
Meter addMeter(const Widgets& w, ui::Element& panel, ui::Element& readings, float y, Icon icon, Color color) {
    ui::Image& symbol = w.icon(panel, at(TopLeft, {28, y}, Vec2(34)), icon);
    // Both parents need the same top left corner, or the bar would leave its icon's row. Across,
    // the icon covers 11 to 45 and the bar 52 to 224 of the panel's 240.
    const art::ProgressBar bar = w.progressBar(readings, at(TopLeft, {138, y}, {172, 28}), color);
    return {symbol, bar, w.label(bar.element, ui::Fill, "", theme::Small)};
}

/// An icon and a number, in the panel's last row.
ui::Text& addCount(const Widgets& w, ui::Element& panel, float x, Icon icon, Color color) {
    // The holder has no size, so the icon is centred on `x` and the number ends 55 to the right.
    // With counts 74 apart, the next icon begins at 59. The number must stay a direct child, since
    // `buildKiteHud` finds the shield's holder as the parent of its text.
    ui::Element& count = panel.child("Count", at(BottomLeft, {x, 24}, {}));
    w.icon(count, at({}, Vec2(30)), icon, color);
    return w.label(count, at({36, 0}, {38, 28}), "0", theme::left(theme::Small));
}

ui::Button& buttonOn(const ui::Element& element) {
    return *element.object().find<ui::Button>();
}

} // namespace

KiteHud buildKiteHud(const City& city) {
    const auto& w = city.kit<Widgets>();
    const HudLayers& layers = city.hud.layers;
    // Comes first, because the flight buttons are returned together with the tug's step back.
    const KiteHud::Tug tug = addTug(w, layers.reel);
    const game::Eixo::Buttons buttons = addButtons(w, layers, tug.pullBack);

    ui::Element& panel = w.patch(layers.common, at(TopLeft, {138, -156}, {240, 124}), theme::Panel).element();
    ui::Element& readings = panel.child("Readings");
    const Meter strength = addMeter(w, panel, readings, -26, Icon::Heart, theme::Good);
    const Meter length = addMeter(w, panel, readings, -62, Icon::Reel, GaugeBlue);
    ui::Text& wins = addCount(w, panel, 28, Icon::Scissors, theme::Good);
    ui::Text& losses = addCount(w, panel, 102, Icon::Kite, theme::Bad);
    ui::Text& shields = addCount(w, panel, 176, Icon::Shield, theme::Accent);
    panel.hide();

    // The view button goes into the flight group, and so hides with it. `track` is the image on
    // the strength bar's own element.
    return {.tug = tug,
            .buttons = buttons,
            .view = w.roundButton(buttons.offBtn, ViewPlace, Icon::Camera).button,
            .gauge{length.bar.bar, length.figure, GaugeBlue, theme::Bad},
            .line{.panel = panel,
                  .readings = readings,
                  .barHp = strength.bar.bar,
                  .track = *strength.bar.element.object().find<ui::Image>(),
                  .rawLin = strength.icon,
                  .hpHub = strength.figure,
                  .shield = *shields.object().parent()->find<ui::Element>(),
                  .wins = wins,
                  .losses = losses},
            .shieldText = shields};
}

// Call it once for a HUD, since handlers add up: the walk button below collects three.
void bindReel(const City& city, const KiteHud& hud, game::Eixo& eixo) {
    const game::Eixo::Buttons& buttons = hud.buttons;
    buttonOn(buttons.give).onHold(OP(eixo, vaiOn), OP(eixo, vaiOff));
    buttonOn(buttons.reelIn).onHold(OP(eixo, vemOn), OP(eixo, vemOff));
    buttonOn(buttons.pull).onHold(OP(eixo, puxaOn), OP(eixo, puxaOff));
    buttonOn(buttons.pullBack).onHold(OP(eixo, puxTrasOn), OP(eixo, puxTrasOff));
    // The handler below keeps a reference to this stick, which must therefore outlive the button.
    auto& moveStick = *city.hud.sticks.move.area.object().find<game::UiVirtJoyMove>();
    buttonOn(buttons.walk)
        .onTap(OP(eixo, RepoBtn))
        .onTap(OP(eixo, Deslocar))
        .onTap({"UiVirtJoyMove.TesteCtr", [&moveStick] { moveStick.TesteCtr(); }});
    // Only the spin's icon is kept, for its sprite to be changed, so the button is reached as the
    // icon's parent.
    buttons.spin.image.object().parent()->find<ui::Button>()->onTap(OP(eixo, rodaOn));
    // Acts on the press itself, without waiting for a tap to end.
    hud.tug.heave.onDown(OP(eixo, puxEmbol));
}

} // namespace scenes
