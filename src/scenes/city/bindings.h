#pragma once

#include "game/city/piso_map.h"
#include "game/city/save_zones.h"
#include "game/flow/menu_money.h"
#include "game/player/mov_player.h"
#include "scenes/city/adverts/adverts.h"
#include "scenes/city/goods/goods.h"
#include "scenes/city/kite/player_kite.h"
#include "scenes/city/pause/pause.h"
#include "scenes/city/vehicles/vehicles.h"
#include "scenes/city/wardrobe/wardrobe.h"

namespace scenes {

/// The features whose operations share controls.
struct Features {
    const Pause& pause;
    const Adverts& adverts;
    game::MenuMoney& money;
    game::MovPlayer& movPlayer;
    const PlayerKite& kite;
    const Goods& goods;
    const Vehicles& vehicles;
    const Wardrobe& wardrobe;
    game::SaveZones& zones;
    game::PisoMap& map;
};

/// Binds the controls that call on several features, where the order of the calls matters.
void bindSharedControls(const City& city, const Features& features);

} // namespace scenes
