/*
 * Holds the building blocks shared by the pages of the outfit panel: grid places, tiles, colour
 * swatches, tab highlights, captions and the pager. They only create and arrange widgets; what a
 * tap does is handed in by the page through bind.
 */
#include "scenes/city/goods/fitting.h"

#include "scenes/common/wording.h"

namespace scenes {

using art::at;

// Numbers start at 1 and run along each row, then down. In a grid of 4 by 3 with a pitch of 127,
// number 1 is column 0, row 0, which is (-1.5, -1) from the middle and so lies at x -190.5, y
// +127. The factor -1 turns rows downwards, as y grows upwards. Halving by 2.0f matters: with
// whole numbers an even count of columns would not be centred.
ui::Layout Fitting::Grid::place(int number) const {
    constexpr float Gap = 6;
    const Vec2 fromMiddle = Vec2((number - 1) % cells.x, (number - 1) / cells.x) - Vec2(cells - 1) / 2.0f;
    return at(centre + fromMiddle * pitch * Vec2(1, -1), pitch - Gap);
}

// Adds the page's operation first and the menu's Bip second, so pages need not attach the sound
// themselves.
void Fitting::bind(ui::Button& button, ui::Operation operation, Sound sound) const {
    button.onTap(std::move(operation)).onTap(OP_N(menu, Bip, sound));
}

art::IconButton Fitting::cell(ui::Element& parent, const ui::Layout& layout) const {
    const art::IconButton tile = w.tile(parent, layout, kite.design->texture, CellColor);
    tile.icon.element().size *= 1.25f;
    return tile;
}

// The colour is read at `number` itself, not at number - 1. Entry 0 is therefore never shown, and
// the span must reach as far as the last swatch's number.
Fitting::Swatches Fitting::swatches(ui::Element& parent, const Grid& grid,
                                    std::span<const Color> colours) const {
    return Swatches::from([&](int number) -> ui::Button& {
        return w.picture(parent, grid.place(number), w.sprites.roundKey, colours[number])
            .element()
            .add<ui::Button>();
    });
}

// Takes over the texture and the corner of the tab's face, so that the accent colour has exactly
// the tab's shape.
ui::Image& Fitting::highlight(const art::IconButton& tab) const {
    auto& lit = tab.element.add<ui::Image>(tab.face.texture, art::theme::Accent);
    lit.corner = tab.face.corner;
    return lit;
}

ui::Text& Fitting::caption(ui::Element& parent, const ui::Layout& layout, const game::Phrase& words,
                           const ui::TextStyle& style) const {
    return say(city, w.label(parent, layout, {}, style), words);
}

// `element` has to be declared before the other members, because members are initialised in the
// order of their declaration and the rest are built inside it. The tabs' inner edges are at -65
// and 65 and the label reaches 55 to each side, which leaves 10 between them.
Pager::Pager(const art::Widgets& w, ui::Element& parent, Vec2 centre)
    : element(parent.child("Pager", at(centre, {}))),
      previous(w.tab(element, at({-120, 0}, {110, 72}), art::Icon::Left).button),
      next(w.tab(element, at({120, 0}, {110, 72}), art::Icon::Right).button),
      label(w.label(element, at({}, {110, 60}))) {}

} // namespace scenes
