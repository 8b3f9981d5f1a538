#pragma once

#include "art/common/library.h"

#include <array>

namespace art {

/// What the ground is covered with. The kinds before `Paint` have textures, which repeat.
enum class Ground { Asphalt, Paving, Waves, Cobbles, Earth, Grass, Water, Paint, Shade };
constexpr int TexturedGroundCount = static_cast<int>(Ground::Paint);
constexpr int GroundCount = static_cast<int>(Ground::Shade) + 1;

/// How many metres one repeat of a ground's texture covers.
float repeatOf(Ground ground);

struct DistrictTextures {
    explicit DistrictTextures(Library& library);

    TextureRef sheet;
    TextureRef cutouts;
    std::array<TextureRef, TexturedGroundCount> ground;
    std::array<TextureRef, TexturedGroundCount> groundNormals;
};

} // namespace art
