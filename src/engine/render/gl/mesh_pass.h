#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace engine::gl {

/// Draws the meshes of a draw list into whichever target is bound.
class MeshPass {
public:
    explicit MeshPass(Device& device) : device_(device) {}

    /// Once a frame, before any drawing.
    void load(const DrawList& list);
    /// Depth alone, as the sun sees it.
    void drawCasters(std::span<const DrawList::Batch> batches);
    void drawSurfaces(std::span<const DrawList::Batch> batches, Shadows shadows);

private:
    void useMaterial(const Material& material, Shadows shadows);
    void draw(const DrawList::Batch& batch);

    Device& device_;
    VertexArray inputs_;
    Buffer instances_, posed_;
};

} // namespace engine::gl
