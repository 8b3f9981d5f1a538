#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

#include <span>

namespace engine {

/// The ground on which a scene's agents find their way.
class NavWorld : public System {
public:
    explicit NavWorld(Scene& scene);
    ~NavWorld() override;

    /// Works out where a person can walk among these meshes, which are in world coordinates.
    void build(std::span<const MeshRef> solids);
    /// Whether a person can walk from one point to within `reach` metres of the other.
    bool connected(Vec3 from, Vec3 to, float reach);
};

/// While enabled, walks its object to a destination round walls and obstacles, facing the way it goes.
/// Setting the object's position puts it there.
class NavAgent : public Component {
public:
    explicit NavAgent(Object& object);
    ~NavAgent() override;

    /// Metres a second.
    float speed = 1.5f;
    /// The object's height above the nav mesh.
    float baseOffset = 0;

    void setDestination(Vec3 destination);
};

/// While enabled, agents walk round this box on its object.
class NavObstacle : public Component {
public:
    NavObstacle(Object& object, Vec3 size);
    ~NavObstacle() override;
};

} // namespace engine
