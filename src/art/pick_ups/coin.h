#pragma once

#include "art/common/library.h"
#include "engine/render/mesh_renderer.h"

namespace art {

/// A gold coin with a kite on it.
struct Coin {
    explicit Coin(Library& library);

    TextureRef face;
    /// Upright, and 0.44 m across.
    MeshRef mesh;
};

/// Hangs a coin over `parent`, where it turns and bobs.
void addCoin(Object& parent, Library& library);

} // namespace art
