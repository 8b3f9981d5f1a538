/*
 * Throws particles from a burst's recipe and moves them frame by frame until their time is up.
 * `emit` rolls each particle's own values once, `lateFrame` then advances and removes them, and
 * `worldBounds` boxes whatever is left. Each particle keeps a pointer to its burst, from which
 * drag and growth are read throughout its life.
 */
#include "engine/render/particle_renderer.h"

namespace engine {
namespace {

// A height drawn evenly from -1..1 spreads directions evenly over the sphere, where an evenly
// drawn latitude would crowd them at the poles.
Vec3 anyDirection(Random& random) {
    const float height = random.real(-1, 1);
    const float angle = random.real(0, 2 * Pi);
    const float reach = std::sqrt(std::max(1 - height * height, 0.0f));
    return {reach * std::cos(angle), height, reach * std::sin(angle)};
}

} // namespace

void ParticleRenderer::emit(const Burst& burst, Random& random, float scale) {
    const auto within = [&](Range range) { return random.real(range.low, range.high); };
    particles_.reserve(particles_.size() + burst.count);
    for (int i = 0; i < burst.count; ++i) {
        // One direction serves both place and speed, so particles fly outward from the object.
        const Vec3 way = anyDirection(random);
        particles_.push_back({.burst = &burst,
                              .position = object().position() + way * within({0, burst.radius * scale}),
                              .velocity = (way * within(burst.speed) + axis::Up * burst.lift) * scale,
                              .color = burst.colors.empty() ? color::White : random.pick(burst.colors),
                              .size = within(burst.size) * scale,
                              .angle = burst.spin > 0 ? within({0, 360}) : 0,
                              .spin = within({-burst.spin, burst.spin}),
                              .gravity = burst.gravity * scale,
                              .lifetime = within(burst.seconds)});
    }
}

void ParticleRenderer::lateFrame(float dt) {
    for (Particle& particle : particles_) {
        particle.velocity.y -= particle.gravity * dt;
        // Dividing keeps the direction however long the frame: with a drag of 2 and a `dt` of 1
        // the speed falls to a third, where multiplying by 1 - 2 would reverse it.
        particle.velocity /= 1 + particle.burst->drag * dt;
        particle.position += particle.velocity * dt;
        particle.angle += particle.spin * dt;
        particle.age += dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Bounds ParticleRenderer::worldBounds() const {
    Bounds box;
    float largest = 0;
    for (const Particle& particle : particles_) {
        box.include(particle.position);
        // A shrinking particle is largest at the start, hence the floor of 1 for growth.
        largest = std::max(largest, particle.size * std::max(particle.burst->growth, 1.0f));
    }
    return box.empty() ? box : box.grown(largest);
}

} // namespace engine
