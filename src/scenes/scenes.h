#pragma once

#include "scenes/common/workshop.h"

namespace scenes {

/// The threads that make art while the game runs.
constexpr int ArtWorkers = 3;

/// Fills an empty scene.
void build(game::SceneId id, const Workshop& workshop);

/// Has the library's workers make the art of the later scenes while the first is on screen.
void prepareArt(art::Library& library);

} // namespace scenes
