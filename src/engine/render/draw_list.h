#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_list.h"

namespace engine {

/// The parts of a vertex that a pose, a shape or a palette changes.
struct PosedVertex {
    Vec3 position;
    Vec3 normal;
    Color8 color;
};

/// Appends the vertices of `mesh` as `renderer` bends and tints them, in the frame of its object.
void appendPosed(const MeshRenderer& renderer, const Mesh& mesh, std::vector<PosedVertex>& out);

/// What one frame draws: culled, sorted, and gathered into as few draws as can be. Knows nothing of the GPU.
class DrawList : RendererVisitor {
public:
    /// The top three rows of a copy's matrix.
    using Instance = std::array<Vec4, 3>;
    static constexpr int Unposed = -1;

    /// Copies of one mesh in one material.
    struct Batch {
        const MeshRef* mesh;
        const Material* material;
        /// Where its vertices start in `posed`.
        int firstPosed;
        bool mirrored;
        /// Whether it reaches into the space where shadows fall, as all does in a view without shadows;
        /// beyond it a plainer shader serves.
        bool shadowed;
        /// Metres to the far corner of the nearest copy: the ground and the hills count as behind all else.
        float depth;
        int firstInstance = 0;
        int instanceCount = 0;
        /// Below 1 for what fades as it comes before the eye (`BeforeEye::Fades`): it then dissolves.
        float opacity = 1;
    };

    /// Nearest first, so that what is hidden is not shaded, and cut-outs and what fades after all else, so
    /// that what lies behind them is there to show through.
    std::vector<Batch> solid;
    /// Farthest first.
    std::vector<Batch> blended;
    std::vector<Batch> casters;
    std::vector<Instance> instances;
    std::vector<PosedVertex> posed;
    SpriteList sprites;

    /// `reach` multiplies view distances; `pixelsHigh` is the height of the picture.
    void gather(Scene& scene, const View& view, const Lighting& lighting, float reach, int pixelsHigh);
    /// One small mesh in each of the scene's materials, shown or not: nothing to look at, but a rehearsal.
    void gatherSamples(Scene& scene, const View& view, const Lighting& lighting, bool shadowed);

private:
    void begin(const View& view, const Lighting& lighting, int pixelsHigh);
    void end();

    struct Item {
        Batch batch;
        const Mat4* matrix;
    };

    /// Where a renderer stands with the camera and the sun.
    struct Standing {
        float distance, depth;
        /// Metres ahead of the eye to the nearest point of its bounds.
        float ahead;
        bool seen, shadowed, casts;
    };

    static Standing standingOf(const Renderer& renderer, const Bounds& bounds, const View& view,
                               const std::optional<ShadowVolume>& shadows);
    void visit(const MeshRenderer& renderer) override;
    void visit(const LineRenderer& line) override;
    void visit(const TrailRenderer& trail) override;
    void visit(const ParticleRenderer& particles) override;
    void merge(std::vector<Item>& items, std::vector<Batch>& batches);

    std::vector<Item> solidItems_, blendedItems_, casterItems_;
    /// Of the renderer that is being visited.
    Standing current_{};
    /// Of what fades before the eye.
    View::Clearing clearing_{};
};

} // namespace engine
