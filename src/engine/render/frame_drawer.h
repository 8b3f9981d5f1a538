#pragma once

#include "engine/render/distance_map.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene.h"

namespace engine {

/// Over all passes of one frame.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws scenes into the window, and owns everything on the GPU. A `Window` must outlive it.
class FrameDrawer {
public:
    /// Throws `SetupError` if a shader is missing or refused.
    FrameDrawer();
    ~FrameDrawer();

    /// Has the GPU compile and upload all that the scene may come to show, so that no frame of play waits.
    void rehearse(Scene& scene, const GraphicsSettings& settings);
    /// Draws the scene as its last frame left it, at `scene.screenSize`, and the overlay on top.
    DrawStats draw(Scene& scene, const GraphicsSettings& settings, const Overlay& overlay);
    /// Waits until the GPU has done all that it was given.
    void finish();
    /// The picture that was last drawn.
    Bitmap capture();
    /// How far from the eye what each pixel of the 3D view last drawn shows lies, at the size at which that
    /// view was drawn; empty if no camera drew it. It reads the depth back, which no ordinary frame does.
    DistanceMap distances();

private:
    struct Gpu;
    std::unique_ptr<Gpu> gpu_;
};

} // namespace engine
