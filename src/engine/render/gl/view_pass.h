#pragma once

#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/target.h"

namespace engine::gl {

/// Draws what a camera sees: shadows, solid things, the sky behind them, and then all that is blended.
class ViewPass {
public:
    explicit ViewPass(Device& device);

    /// The finished picture, which has its depth as well if `withDepth`.
    const Target& draw(Scene& scene, const View& view, const GraphicsSettings& settings, bool withDepth);

private:
    void drawShadows(const Lighting& lighting);
    void drawSky(const Sky& sky, const View& view, double seconds);
    void drawSprites();

    Device& device_;
    MeshPass meshes_;
    DrawList list_;
    Target shadowMap_, drawn_, resolved_;
    Buffer frameBlock_, spriteVertices_, spriteIndices_;
    VertexArray spriteInputs_;
    GLint mostSamples_ = 0;
};

} // namespace engine::gl
