#pragma once

#include "engine/render/environment.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/view.h"

#include <optional>

namespace engine {

/// The box round the camera within which the sun casts shadows.
struct ShadowVolume {
    ShadowVolume(const View& view, Quat sunRotation, const GraphicsSettings& settings);
    static int mapSizeFor(const GraphicsSettings& settings);

    /// Whether the shadow of what is in the box could show in the view.
    bool matters(const Bounds& box, const View& view) const;

    /// The way that the light travels.
    Vec3 direction;
    /// The ball within which shadows show.
    Vec3 centre;
    float radius;
    /// Texels along a side of the shadow map, and metres along a side of a texel.
    int mapSize;
    float texel;
    Mat4 toClip;
    Frustum frustum;
};

/// The light of a scene for one frame, as a camera meets it.
struct Lighting {
    static constexpr int MaxLamps = 2;

    struct Lamp {
        Vec3 position{};
        float range = 1;
        Vec3 color{};
    };

    Lighting(Scene& scene, const View& view, const GraphicsSettings& settings);

    /// Null if the scene has none.
    const Sky* sky = nullptr;
    Vec3 toSun = axis::Up;
    Vec3 sunlight{};
    /// The ambient light on what faces up and on what faces down.
    Vec3 fromAbove{}, fromBelow{};
    /// The most that the fog ever hides, 0..1.
    float fogStrength = 0;
    /// The nearest; the rest are black.
    std::array<Lamp, MaxLamps> lamps;
    Shadows shadows = Shadows::None;
    /// Present unless `shadows` is none.
    std::optional<ShadowVolume> shadowVolume;

    /// For things too thin to have a side.
    Vec3 allRound() const { return glm::min(fromAbove + sunlight * 0.85f, Vec3(1)); }
};

} // namespace engine
