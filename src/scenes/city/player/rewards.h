#pragma once

#include "game/flow/menu_money.h"
#include "scenes/city/city.h"

namespace scenes {

/// What the rewards need of the pause page and of the adverts.
struct RewardLinks {
    ui::Text& money;
    ui::Text& experience;
    ui::Text& level;
    const Object& advertOffer;
    AudioSource& buttonSounds;
};

/// The money panel, the reward animation, the experience popup and the level banner.
game::MenuMoney& buildRewards(const City& city, const RewardLinks& links);

} // namespace scenes
