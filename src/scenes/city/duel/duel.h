#pragma once

#include "scenes/city/companion/companion.h"
#include "scenes/city/duel/pro_rival.h"

namespace scenes {

/// The two who can be duelled.
struct Duel {
    Companion companion;
    ProRival pro;
};

struct DuelLinks {
    const PlayerKite& playerKite;
    std::span<const Rival> rivals;
    /// For the buttons' sounds.
    game::Menu& menu;
    AudioSource& areaMusic;
    Animator& shopDoor;
};

/// The companion, the pro rival and the arena.
Duel buildDuel(const City& city, const DuelLinks& links);

} // namespace scenes
