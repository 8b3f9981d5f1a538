#pragma once

#include "engine/render/light.h"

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
};

} // namespace engine
