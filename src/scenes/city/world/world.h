#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "scenes/common/workshop.h"

namespace scenes {

/// The district itself: all that is seen and stood on, and never moves.
struct World {
    /// For `NavWorld::build`. Its floor is level with the pavements everywhere: walkers lower themselves
    /// by the kerb's height when they leave one.
    std::vector<MeshRef> navSolids;
    /// The surfaces that have normal maps.
    std::vector<MaterialRef> bumpedMaterials;
    MaterialRef water;
    MaterialRef leaves;
};

World buildWorld(const Workshop& workshop);

} // namespace scenes
