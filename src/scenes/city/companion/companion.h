#pragma once

#include "engine/nav/nav_agent.h"
#include "game/flow/menu.h"
#include "scenes/city/rivals/rivals.h"

namespace scenes {

struct Companion {
    /// At her feet, with scale 0.1.
    Object& root;
    art::Person person;
    NavAgent& agent;
    /// Her rules, which need not run while she sits with the player outside `seatZone`.
    Component& npc01;
    Collider& seatZone;
    /// The panel of her commands.
    Object& commands;
    /// "FndPipClone".
    KiteCopy landed;
};

/// She watches other people's duels from `sideline`.
Companion buildCompanion(const City& city, const PlayerKite& playerKite, const Object& sideline,
                         Animator& shopDoor, game::Menu& menu);

} // namespace scenes
