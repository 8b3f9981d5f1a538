#pragma once

#include "game/goods/invent.h"
#include "game/goods/rabi_panel.h"
#include "scenes/city/goods/fitting.h"

namespace scenes {

/// The screen on which a kite is chosen and fitted out: the kite itself at the left, and at the right four
/// pages, of which the first is the wheel.
struct OutfitPanel {
    game::RabiPanel& rules;
    game::Invent::Wheel wheel;
    Numbered<ui::Image, game::SlotCount> slotPictures;
    Numbered<ui::Button, game::SlotCount> slotButtons;
    ui::Button& close;
    /// The line page is the shop's to fill.
    ui::Image& linePicture;
    Fitting::Swatches lineLooks;
    /// Enabled while the panel is open.
    const Component& wantsCamera;
};

OutfitPanel buildOutfitPanel(const Fitting& fitting);

} // namespace scenes
