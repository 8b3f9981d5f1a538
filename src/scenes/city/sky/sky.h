#pragma once

#include "engine/render/light.h"
#include "scenes/city/pause/pause.h"
#include "scenes/city/world/world.h"

namespace scenes {

/// The sun, under a first sky that lasts until one is chosen.
Light& buildSun(const Workshop& workshop);

/// What the graphics settings act on in the city.
GraphicsTargets graphicsTargets(const City& city, Light& sun, const World& world);

/// The seven skies, and the quick bar's buttons that step through them.
void buildSkies(const City& city, Light& sun, const Pause& pause);

} // namespace scenes
