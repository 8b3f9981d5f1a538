#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {

/// The backdrop of a scene. Its sun stands where the scene's sunlight comes from.
struct Sky {
    Color zenith = rgb(0x2F7FE0);
    /// Also the colour of the fog.
    Color horizon = rgb(0xCFE8F5);
    TextureRef clouds;
};

using SkyRef = std::shared_ptr<const Sky>;

/// What surrounds everything in a scene.
class Environment : public System {
public:
    explicit Environment(Scene&) {}

    /// Without one the backdrop is black.
    SkyRef sky;
    Color ambient{0.5f, 0.5f, 0.5f, 1};
    bool fog = true;
};

} // namespace engine
