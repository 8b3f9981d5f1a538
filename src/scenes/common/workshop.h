#pragma once

#include "art/common/library.h"
#include "engine/scene/scene.h"
#include "game/state/game.h"

namespace scenes {

using namespace engine;

/// What a scene is built with. It lasts only for the building: a callback may keep what it refers to,
/// but not the workshop itself.
struct Workshop {
    Scene& scene;
    game::Game& game;
    art::Library& library;

    template <class Kit>
    const Kit& kit() const {
        return library.kit<Kit>();
    }
};

} // namespace scenes
