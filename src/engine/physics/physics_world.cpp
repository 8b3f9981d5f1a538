/*
 * Hands casts and gathers to the dynamics of the one simulation it owns, and the fixed step to the
 * simulation itself.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/simulation.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene& /*scene*/) : simulation_(std::make_unique<physics::Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

std::optional<Hit> PhysicsWorld::raycast(Vec3 from, Vec3 to, ContactMask layers) {
    // A ray is a sphere of radius 0, so both take the same path.
    return sphereCast(from, to, 0, layers);
}

std::optional<Hit> PhysicsWorld::sphereCast(Vec3 from, Vec3 to, float radius, ContactMask layers) {
    return simulation_->dynamics().cast({from, to, radius}, layers);
}

void PhysicsWorld::raycasts(Vec3 from, std::span<const Vec3> ends, ContactMask layers,
                            std::span<std::optional<Hit>> hits) {
    simulation_->dynamics().casts(from, ends, layers, hits);
}

void PhysicsWorld::gather(const Bounds& near, ContactMask layers, Surroundings& into) {
    // The vector's capacity stays, so a reused Surroundings allocates only when it has to hold
    // more than before.
    into.pieces_.clear();
    simulation_->dynamics().forSolidsNear(
        near, layers, [&](const physics::Proxy& proxy) { proxy.collect(near, into.pieces_); });
}

void PhysicsWorld::afterFixedStep(float dt) {
    simulation_->step(dt);
}

} // namespace engine
