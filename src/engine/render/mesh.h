#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"

#include <memory>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{};
    /// Multiplies the material's colour.
    Color8 color{255};
    /// 0, or k to be tinted as well by entry k - 1 of the renderer's palette.
    std::uint32_t tint = 0;
};

/// The bones that move a vertex; the weights add up to 1.
struct BoneWeights {
    glm::u8vec4 bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// How far each vertex moves at full weight.
struct BlendShape {
    std::vector<Vec3> offsets;
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to, from which the
/// corners run clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One for each vertex of a skinned mesh, else none.
    std::vector<BoneWeights> skin;
    std::vector<BlendShape> shapes;
    /// Holds the mesh in every pose and shape.
    Bounds bounds;
};

using MeshRef = std::shared_ptr<const Mesh>;

} // namespace engine
