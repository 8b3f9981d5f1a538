#pragma once

#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

#include <span>

namespace engine {

/// Each particle draws its own value from between the two.
struct Range {
    float low = 0;
    float high = low;
};

/// A handful of like particles, thrown at one moment.
struct Burst {
    int count = 10;
    /// Which cell of the material's texture, a strip of `ParticleRenderer::Cells` squares, they show.
    int cell = 0;
    /// Each takes one of these.
    std::span<const Color> colors;
    Range seconds{1};
    /// Metres across.
    Range size{0.1f};
    /// The size at the end of life, as a multiple of the first.
    float growth = 1;
    /// Metres a second, in any direction.
    Range speed;
    /// Metres a second upward, on top of that.
    float lift = 0;
    /// They start within this many metres of the object.
    float radius = 0;
    /// Metres a second squared, downward.
    float gravity = 0;
    /// The share of its speed that a particle loses, per second.
    float drag = 0;
    /// The fastest turning, in degrees a second.
    float spin = 0;
    /// Whether they flip over as they spin, like paper and coins.
    bool tumbles = false;
    /// Each is stretched over the way it travels in this many seconds.
    float streak = 0;
    /// From 0, hiding what lies behind, to 1, only adding light to it.
    float glow = 0;
};

/// Small pictures that face the camera, fly and fade, in the world's frame.
class ParticleRenderer : public Renderer {
public:
    static constexpr int Cells = 8;

    struct Particle {
        const Burst* burst;
        Vec3 position, velocity;
        Color color;
        float size, angle, spin, gravity, lifetime;
        float age = 0;
    };

    ParticleRenderer(Object& object, MaterialRef material)
        : Renderer(object), material(std::move(material)) {}

    MaterialRef material;

    /// `burst` must outlive its particles. `scale` multiplies all its lengths.
    void emit(const Burst& burst, Random& random, float scale = 1);
    const std::vector<Particle>& particles() const { return particles_; }

    void lateFrame(float dt) override;
    Bounds worldBounds() const override;
    void accept(RendererVisitor& visitor) const override { visitor.visit(*this); }

private:
    std::vector<Particle> particles_;
};

} // namespace engine
