#pragma once

#include "art/common/library.h"

namespace art {

/// The game's name, with a kite whose tail runs under it.
struct Logo {
    /// Its proportions, and its size on the title page in canvas units.
    static constexpr Vec2 Size{720, 280};

    explicit Logo(Library& library);

    TextureRef picture;
    /// The kite alone, with a short tail, in a square.
    TextureRef kite;
};

} // namespace art
