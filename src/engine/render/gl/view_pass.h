#pragma once

#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/target.h"

#include <optional>

namespace engine::gl {

/// Draws what a camera sees: shadows, solid things, the sky behind them, and then all that is blended.
class ViewPass {
public:
    explicit ViewPass(Device& device);

    /// Draws what the camera sees, into a picture that may be multisampled.
    void draw(Scene& scene, const View& view, const GraphicsSettings& settings);
    /// The picture drawn last, as a texture, with its depth as well if `withDepth`.
    const Target& readable(bool withDepth);
    /// Puts the picture drawn last, its samples averaged, straight into the window, which has its size. False
    /// where the window cannot take it so, and it has to be read and drawn there instead.
    bool showInWindow();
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
    /// The format of the picture's colour: the window's, where that lets the picture be shown as it is.
    GLenum pictureColor_;
    /// Unknown until it is first tried.
    std::optional<bool> windowTakesPicture_;
};

} // namespace engine::gl
