#pragma once

#include "engine/render/light.h"

#include <algorithm>
#include <array>

namespace engine {

/// What holds for all drawing, across scenes. Setting a value that is already set costs nothing.
struct GraphicsSettings {
    /// The size at which the 3D view is rendered, fitted to the window's aspect; zero is the window's own.
    IVec2 resolution{};
    /// 0..5: texture sharpness and view distances.
    int quality = 3;
    /// 0, 2, 4 or 8; capped at what the device has.
    int samples = 4;
    /// The best kind that a light may cast.
    Shadows shadows = Shadows::Hard;
    /// Metres from the camera.
    float shadowDistance = 48;
    /// 0..3, from the smallest shadow map to the largest.
    int shadowResolution = 2;

    /// What a quality level means.
    struct Quality {
        /// Multiplies view distances and the distances of levels of detail.
        float reach;
        /// Steps toward blurrier copies of each texture.
        float textureBias;
    };

    Quality level() const {
        constexpr std::array<Quality, 6> Levels{
            {{0.45f, 1.5f}, {0.6f, 0.75f}, {0.8f, 0}, {1, -0.5f}, {1.5f, -0.8f}, {2.5f, -1.1f}}};
        return Levels[std::clamp<int>(quality, 0, Levels.size() - 1)];
    }

    /// The size of the 3D view's picture: the window's shape, with as many pixels as `resolution` has.
    IVec2 viewSize(IVec2 window) const {
        constexpr float LongestSide = 4096;
        const Vec2 shape = glm::max(window, IVec2(1));
        float scale = 1;
        if (resolution.x > 0 && resolution.y > 0)
            scale = std::sqrt(resolution.x / shape.x * resolution.y / shape.y);
        scale = std::min(scale, LongestSide / std::max(shape.x, shape.y));
        return glm::max(IVec2(glm::round(shape * scale)), IVec2(1));
    }
};

} // namespace engine
