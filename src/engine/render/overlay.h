#pragma once

#include "engine/render/texture.h"

namespace engine {

/// Flat triangles that are drawn over the 3D view, in order, at the window's own size.
struct Overlay {
    struct Vertex {
        /// Screen pixels from the bottom left.
        Vec2 position;
        Vec2 uv;
        Color8 color;
    };

    /// A run of indices that is one draw call.
    struct Batch {
        TextureRef texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace engine
