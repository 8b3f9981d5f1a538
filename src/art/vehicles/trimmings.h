#pragma once

#include "engine/scene/object.h"

namespace art {

using namespace engine;

/// A broken ring on the ground that invites the player aboard. The object returned turns about its z.
Object& addBoardingRing(Object& parent, Vec3 centre, float radius);

/// Flickering jets from a car's two exhaust pipes, while the object returned is shown.
Object& addNitroFlames(Object& chassis);

} // namespace art
