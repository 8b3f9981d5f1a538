/*
 * Appends a mesh to a shared vertex list in the pose that its renderer holds at that moment.
 * `appendPosed` first copies the vertices with their tints worked into the colours. It then lets
 * `applyShapes` and `applySkin` move the copies in place, so the mesh itself stays as modelled.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

// Posing here and not in a shader does the work once for all passes, and leaves one shader for all meshes.

namespace engine {
namespace {

void applyShapes(const MeshRenderer& renderer, const Mesh& mesh, std::span<PosedVertex> vertices) {
    for (int shape = 0; shape < std::ssize(mesh.shapes); ++shape) {
        const float weight = renderer.shapeWeight(shape) / 100;
        if (weight == 0) continue;
        const auto& offsets = mesh.shapes[shape].offsets;
        // A shape may list fewer offsets than the mesh has vertices; the rest stay put.
        for (std::size_t i = 0; i < std::min(offsets.size(), vertices.size()); ++i)
            vertices[i].position += offsets[i] * weight;
    }
}

void applySkin(const SkinMatrices& bones, const Mesh& mesh, std::span<PosedVertex> vertices) {
    for (std::size_t i = 0; i < mesh.skin.size(); ++i) {
        const BoneWeights& skin = mesh.skin[i];
        PosedVertex& vertex = vertices[i];
        // Summed apart from the vertex, since each of the four bones must start from the unposed
        // position.
        Vec4 position{}, normal{};
        for (int k = 0; k < 4; ++k) {
            if (skin.weights[k] == 0 || skin.bones[k] >= bones.size()) continue;
            const Mat4& bone = bones[skin.bones[k]];
            position += bone * Vec4(vertex.position, 1) * skin.weights[k];
            // The 0 keeps a bone's translation out of the normal. The sum is not brought back to
            // unit length here.
            normal += bone * Vec4(vertex.normal, 0) * skin.weights[k];
        }
        vertex.position = position;
        vertex.normal = normal;
    }
}

} // namespace

void appendPosed(const MeshRenderer& renderer, const Mesh& mesh, std::vector<PosedVertex>& out) {
    // Entry 0 stays white for untinted vertices, which is why palette entry k lands at k + 1. Null
    // palette entries stay white too.
    std::array<glm::uvec4, MeshRenderer::MaxPalette + 1> tints;
    tints.fill(glm::uvec4(255));
    for (std::size_t k = 0; k < std::min<std::size_t>(renderer.palette.size(), MeshRenderer::MaxPalette); ++k)
        if (renderer.palette[k]) tints[k + 1] = toBytes(renderer.palette[k]->color);

    for (const Vertex& vertex : mesh.vertices) {
        const glm::uvec4& tint = tints[vertex.tint < tints.size() ? vertex.tint : 0];
        // Widened first, since a product of two bytes needs more than eight bits: 200 * 128 / 255
        // gives 100.
        out.push_back({vertex.position, vertex.normal, Color8(glm::uvec4(vertex.color) * tint / 255u)});
    }
    // Taken only after the last `push_back`, which may move the storage. It covers this mesh
    // alone, not those appended before.
    const auto vertices = std::span(out).last(mesh.vertices.size());
    // Shapes come before bones, because their offsets are in the frame of the mesh as modelled.
    applyShapes(renderer, mesh, vertices);
    if (renderer.skin && !renderer.skin->empty()) applySkin(*renderer.skin, mesh, vertices);
}

} // namespace engine
