#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// For each bone, the matrix that takes a vertex from the mesh as modelled to its posed place, both in
/// the frame of the renderer's object.
using SkinMatrices = std::vector<Mat4>;

/// Draws a mesh with one material.
class MeshRenderer : public Renderer {
public:
    static constexpr int MaxBones = 48;
    static constexpr int MaxPalette = 12;

    /// A simpler mesh for when the camera is farther than `distance` (scaled by its zoom).
    struct Level {
        float distance;
        MeshRef mesh;
    };

    MeshRenderer(Object& object, MeshRef mesh, MaterialRef material)
        : Renderer(object), mesh(std::move(mesh)), material(std::move(material)) {}

private:
    // First, so that they share a cache line with `mesh` and the renderer's fields. Most renderers never
    // move, so their bounds are kept until the object or the mesh changes.
    mutable Bounds bounds_;
    mutable std::uint32_t boundsAt_ = 0;
    mutable const Mesh* boundsOf_ = nullptr;

public:
    MeshRef mesh;
    MaterialRef material;
    /// Nearest first.
    std::vector<Level> levels;
    /// The colours that `Vertex::tint` picks from: parts can be recoloured apart and still be one draw.
    std::vector<MaterialRef> palette;
    /// The pose of a skinned mesh; it must outlive this renderer's drawing.
    const SkinMatrices* skin = nullptr;

    /// Weights run from 0 to 100.
    void setShapeWeight(int shape, float weight);
    float shapeWeight(int shape) const;

    /// The level that serves at that distance.
    const MeshRef& meshAt(float metres) const;

    Bounds worldBounds() const override;
    void accept(RendererVisitor& visitor) const override { visitor.visit(*this); }

private:
    std::vector<float> shapeWeights_;
};

} // namespace engine
