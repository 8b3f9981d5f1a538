#pragma once

#include "game/flow/menu.h"
#include "scenes/city/rivals/rivals.h"

namespace scenes {

struct ProRival {
    Object& root;
    art::Person person;
    /// The panel that offers a duel, which the rivals' challenge zones show too.
    Object& invitation;
};

ProRival buildProRival(const City& city, const PlayerKite& playerKite, std::span<const Rival> rivals,
                       game::Menu& menu);

} // namespace scenes
