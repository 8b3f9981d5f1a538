#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {

/// The backdrop of a scene. Its sun stands where the scene's sunlight comes from.
struct Sky {
    Color zenith = rgb(0x2F7FE0);
    /// About a quarter of the way up.
    Color middle = rgb(0x6DB4F2);
    Color horizon = rgb(0xCFE8F5);
    /// The air round the sun; its opacity is its strength.
    Color glow = rgb(0xFFF4D6, 0.5f);
    /// Repeats. Red is the thickness of the cloud; green and blue are its slope along u and v, about a half.
    TextureRef clouds;
    Color cloudLight = color::White;
    Color cloudShade = rgb(0xB4C8E6);
    /// From 0, a clear sky, to 1, an overcast one.
    float cloudCover = 0.4f;
    /// Which part of the cloud texture is overhead as the scene begins.
    Vec2 cloudOffset{};
    /// The tint of the ambient light on what faces up and on what faces down.
    Color lightFromAbove = rgb(0xD9E6FF);
    Color lightFromBelow = rgb(0xD1BFB0);
    /// Multiplies the sunlight, as an eye opens up to a low sun.
    float exposure = 1;
    /// Metres at which the fog has reached half its full strength.
    float fogDistance = 330;

    /// The colour of the fog: far hills turn toward the sky that stands behind them.
    Color haze() const { return glm::mix(horizon, middle, 0.55f); }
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
