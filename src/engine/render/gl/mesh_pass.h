#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace engine::gl {

/// Draws the meshes of a draw list into whichever target is bound.
class MeshPass {
public:
    explicit MeshPass(Device& device);

    /// Once a frame, before any drawing.
    void load(const DrawList& list);
    /// Depth alone, as the sun sees it.
    void drawCasters(std::span<const DrawList::Batch> batches);
    void drawSurfaces(std::span<const DrawList::Batch> batches, Shadows shadows);

private:
    /// `opacity` below 1 dissolves it, as a cut-out whose colour is that faded.
    void useMaterial(const Material& material, Shadows shadows, bool plain, float opacity);
    void draw(const DrawList::Batch& batch);

    Device& device_;
    VertexArray inputs_;
    Buffer instances_, posed_;
    /// Repeats a texture and fades between its smaller copies. That costs a second look-up, so it is kept for
    /// bumped surfaces: the ground, across which the steps between the copies would show as bands.
    Sampler fading_;
};

} // namespace engine::gl
