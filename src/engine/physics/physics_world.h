#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/surroundings.h"
#include "engine/scene/scene.h"

#include <optional>
#include <span>

namespace engine {

struct Hit {
    Vec3 point;
    Vec3 normal;
    /// Along the cast, in metres.
    float distance;
    const Collider* collider;
};

/// Moves a scene's bodies and delivers its contacts, in the same order in every run.
class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    /// The first solid on one of `layers` along a segment.
    std::optional<Hit> raycast(Vec3 from, Vec3 to, ContactMask layers = AllLayers);
    std::optional<Hit> sphereCast(Vec3 from, Vec3 to, float radius, ContactMask layers = AllLayers);
    /// The same as a ray from one point to each of `ends`, for less than it costs to cast them one by one.
    void raycasts(Vec3 from, std::span<const Vec3> ends, ContactMask layers,
                  std::span<std::optional<Hit>> hits);
    /// Fills `into` with the pieces of the solids on one of `layers` that may lie within the bounds.
    void gather(const Bounds& near, ContactMask layers, Surroundings& into);
    /// Whether a point lies within a solid on one of `layers` that `counts` accepts, or any if it is empty. A
    /// box or a capsule holds what it covers. Meshes have no inside of their own, and a point is within them
    /// when most of the level rays from it that meet any solid meet the back of a triangle first.
    bool insideSolid(Vec3 point, const std::function<bool(const Collider&)>& counts = {},
                     ContactMask layers = AllLayers);

    void afterFixedStep(float dt) override;

    /// For the physics components alone.
    physics::Simulation& simulation() { return *simulation_; }

private:
    std::unique_ptr<physics::Simulation> simulation_;
};

} // namespace engine
