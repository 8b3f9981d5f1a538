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
    /// Draws every material once in each way that it may be drawn. The picture is of no use.
    void rehearse(Scene& scene, const View& view, const GraphicsSettings& settings);

private:
    void drawList(const Scene& scene, const View& view, const Lighting& lighting,
                  const GraphicsSettings& settings);
    int samplesFor(const GraphicsSettings& settings) const;
    void drawShadows(const Lighting& lighting, const GraphicsSettings& settings, Shadows shading);
    /// Clears all that the sky will not cover: below its floor, to the colour it has at the horizon.
    void clearView(const Sky* sky, float skyFloor);
    void drawSky(const Sky& sky, const View& view, double seconds, float floor);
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
