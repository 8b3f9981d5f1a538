#pragma once

#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_renderer.h"

namespace engine {

/// The ribbons and particles of one frame, as triangles that face the camera: one draw for each texture.
class SpriteList {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        /// Premultiplied, so that one way of blending both covers and glows.
        Color8 color;
        /// In pixels: how far the vertex is to the side of a ribbon's middle, and where the ribbon ends.
        Vec2 edge;
    };

    struct Batch {
        const TextureRef* texture;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    /// `view` and `lighting` must last until `end`.
    void begin(const View& view, const Lighting& lighting, int pixelsHigh);
    void add(const LineRenderer& line);
    void add(const TrailRenderer& trail);
    void add(const ParticleRenderer& particles);
    void end();

private:
    /// A point of a ribbon.
    struct Knot {
        Vec3 position;
        /// 0..1 along the ribbon.
        float along;
        float opacity = 1;
    };

    /// Pairs of vertices, each joined to the pair before it.
    struct Strip {
        const TextureRef* texture;
        std::uint32_t firstVertex;
        std::uint32_t pairs;
    };

    void addKnot(const Knot& knot);
    void smoothKnots();
    void addRibbon(const RibbonStyle& style);
    void addParticle(const ParticleRenderer::Particle& particle, const Material& material);
    float pixelAt(Vec3 point) const { return view_->heightAt(point) / pixelsHigh_; }
    Vec3 toEye(Vec3 point) const;

    const View* view_ = nullptr;
    Vec3 light_{1};
    float pixelsHigh_ = 1;
    std::vector<Knot> knots_, curve_;
    std::vector<Strip> strips_;
};

} // namespace engine
