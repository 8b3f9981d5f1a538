#pragma once

#include "art/ui/widgets.h"
#include "game/flow/menu.h"
#include "scenes/city/kite/player_kite.h"
#include "scenes/common/operations.h"

namespace scenes {

/// What the screens of the player's goods are fitted out with.
struct Fitting {
    enum Sound { Tap, Confirm, Back, Toggle };
    /// Tiles in rows, counted from 1 at the top left.
    struct Grid {
        Vec2 centre;
        IVec2 cells;
        Vec2 pitch;

        ui::Layout place(int number) const;
    };
    using Swatches = Numbered<ui::Button, art::TackleLooks - 1>;

    static constexpr Color CellColor = rgb(0x2C5CAD);

    const City& city;
    const art::Widgets& w;
    const PlayerKite& kite;
    game::Menu& menu;

    /// The button clicks after the operation.
    void bind(ui::Button& button, ui::Operation operation, Sound sound = Tap) const;
    /// A cell of a grid, nearly filled by its picture.
    art::IconButton cell(ui::Element& parent, const ui::Layout& layout) const;
    /// A round button for each of colours 1..12.
    Swatches swatches(ui::Element& parent, const Grid& grid, std::span<const Color> colours) const;
    /// Adds the face that a tab has while it is open; disable it for the rest of the time.
    ui::Image& highlight(const art::IconButton& tab) const;
    ui::Text& caption(ui::Element& parent, const ui::Layout& layout, const game::Phrase& words,
                      const ui::TextStyle& style = art::theme::Label) const;
};

/// Arrows on either side of a page number.
struct Pager {
    Pager(const art::Widgets& w, ui::Element& parent, Vec2 centre);

    ui::Element& element;
    ui::Button& previous;
    ui::Button& next;
    ui::Text& label;
};

} // namespace scenes
