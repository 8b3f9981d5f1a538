#pragma once

#include "game/goods/invent_zones.h"
#include "game/goods/save.h"
#include "scenes/city/goods/shop.h"
#include "scenes/city/goods/tutorial.h"
#include "scenes/city/rivals/rivals.h"

namespace scenes {

/// Buttons that appear when the player comes to a place. What they do is for that place to bind.
struct PlacePrompts {
    ui::Button& bicycle;
    ui::Button& car;
    ui::Button& wardrobe;
};

/// All that the player owns, and the screens on which it is chosen, changed and bought.
struct Goods {
    game::Invent& invent;
    game::InventZones& zones;
    game::Save& save;
    game::MenuTutorial& tutorial;
    OutfitPanel outfit;
    Shop shop;
    PlacePrompts prompts;
};

Goods buildGoods(const City& city, game::Menu& menu, const PlayerKite& kite, std::span<const Rival> rivals);

} // namespace scenes
