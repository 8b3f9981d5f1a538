#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/target.h"

namespace engine::gl {

/// Brings the 3D view's picture to the window, through the effects of its camera.
class FinishPass {
public:
    explicit FinishPass(Device& device) : device_(device) {}

    static bool needsDepth(const Camera& camera);
    /// Whether the pass would only copy the picture, unscaled, to the window.
    static bool onlyCopies(const Camera& camera, IVec2 pictureSize, IVec2 windowSize);
    void draw(const Target& picture, IVec2 pictureSize, const Camera& camera, IVec2 windowSize);

private:
    /// A small picture, and a spare of its size to blur it by way of.
    struct Pair {
        Target picture, spare;
    };

    void findOcclusion(const Target& picture, IVec2 size, const Camera& camera);
    void blur(GLuint source, Pair& into, IVec2 size);

    Device& device_;
    Pair blurred_, occlusion_;
};

} // namespace engine::gl
