#pragma once

#include "art/common/library.h"

namespace art {

/// The pictures that are laid over the whole view of the city, and the flourishes of rewards.
struct ScreenArt {
    explicit ScreenArt(Library& library);

    /// Bunting and kites on an evening sky, to cover a change of camera.
    TextureRef curtain;
    /// White toward the edges and clear in the middle, to be tinted.
    TextureRef vignette;
    /// White sunbeams, to spin behind a prize.
    TextureRef rays;
    /// A soft white spot.
    TextureRef spot;
};

} // namespace art
