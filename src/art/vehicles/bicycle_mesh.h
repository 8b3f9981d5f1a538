#pragma once

#include "engine/render/mesh.h"

namespace art {

/// The parts of the bicycle's mesh that move apart.
enum class BicyclePart { Frame, Saddle, Fork, RearWheel, FrontWheel, Crank, RightPedal, LeftPedal };

/// Without `fine` it has no spokes, and thicker tubes with fewer sides.
engine::MeshRef modelBicycle(bool fine);

} // namespace art
