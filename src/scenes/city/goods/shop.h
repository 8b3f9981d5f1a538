#pragma once

#include "game/goods/loja.h"
#include "scenes/city/goods/outfit_panel.h"

namespace scenes {

struct Shop {
    game::Loja& rules;
    ui::Element& panel;
    /// The button that appears inside a shop, and the one that closes the panel. Neither is bound yet.
    ui::Button& open;
    ui::Button& close;
};

Shop buildShop(const Fitting& fitting, const game::KiteSlots& slots, const OutfitPanel& outfit);

} // namespace scenes
