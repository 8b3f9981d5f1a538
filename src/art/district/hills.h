#pragma once

#include "engine/render/mesh.h"

#include <array>

namespace art {

using namespace engine;

/// The country that closes every view. None of it can be reached.
struct Hills {
    /// For the grass texture.
    MeshRef slopes;
    /// The houses and woods of each sixth of the horizon, for the opaque sheet.
    std::array<MeshRef, 12> settlements;
};

Hills modelHills();

} // namespace art
