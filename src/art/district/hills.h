#pragma once

#include "engine/render/mesh.h"

#include <array>

namespace art {

using namespace engine;

/// The country that closes every view. None of it can be reached.
struct Hills {
    /// The grass of each eighth of the horizon, for the grass texture. Apart, an eighth out of view is left
    /// out, and one beyond the shadows' reach takes the plain shader.
    std::array<MeshRef, 8> slopes;
    /// The houses and woods of each twelfth of the horizon, for the opaque sheet.
    std::array<MeshRef, 12> settlements;
};

Hills modelHills();

} // namespace art
