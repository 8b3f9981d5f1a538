#pragma once

#include "art/common/library.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

#include <array>

namespace art {

/// A sky, and the colour of the sunlight that goes with it.
struct Daylight {
    SkyRef sky;
    Color sunlight;
};

/// A daylight that brings its own sun, low and ahead of a camera that looks along z.
struct Backdrop : Daylight {
    /// Degrees.
    float sunPitch, sunYaw;

    /// Makes it the light of the sun's scene.
    void showWith(Light& sun) const;
};

struct Skies {
    explicit Skies(Library& library);

    /// Morning, noon, early and late afternoon, the golden hour, sunset and dusk.
    std::array<Daylight, 7> city;
    std::array<Backdrop, 5> title;
};

} // namespace art
