#pragma once

#include "engine/base/worker.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

#include <future>
#include <optional>
#include <span>

namespace engine {

namespace nav {
class NavMesh;
}
class NavAgent;
class NavObstacle;

/// The ground on which a scene's agents find their way. The crowd moves on a thread of its own, beside
/// the rest of the game: what it works out in one fixed step is where the agents stand in the next.
class NavWorld : public System {
public:
    explicit NavWorld(Scene& scene);
    ~NavWorld() override;

    /// Works out where a person can walk among these meshes, which are in world coordinates. The work
    /// goes on in the background until it is first needed, so call this early.
    void build(std::span<const MeshRef> solids);
    /// Whether a person can walk from one point to within `reach` metres of the other.
    bool connected(Vec3 from, Vec3 to, float reach);

    void afterFixedStep(float dt) override;

private:
    friend class NavAgent;
    friend class NavObstacle;

    /// Waits for the work of `build`, and for the crowd's step. Null if there has been no `build`.
    nav::NavMesh* mesh();

    std::future<std::unique_ptr<nav::NavMesh>> building_;
    std::unique_ptr<nav::NavMesh> mesh_;
    std::vector<NavAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
    /// Seconds, for the crowd's step under way.
    float stepSeconds_ = 0;
    /// Last, so that it stops before what it works on goes.
    Worker crowd_;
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
    /// Metres a second, as of the last step.
    Vec3 velocity() const { return velocity_; }

    void onActiveChanged(bool active) override;

private:
    friend class NavWorld;

    /// Leaves the crowd if the object was put somewhere else, or lost the ground under it.
    void checkPlace(const nav::NavMesh& mesh);
    void follow(const nav::NavMesh& mesh, float dt);
    void instruct(nav::NavMesh& mesh);
    void leaveCrowd();

    NavWorld& world_;
    /// Its number in the crowd, while it is on the mesh.
    std::optional<int> member_;
    std::optional<Vec3> destination_;
    /// The destination that the crowd knows of.
    std::optional<Vec3> heading_;
    /// Where the last step left the object.
    Vec3 leftAt_{};
    Vec3 velocity_{};
};

/// While enabled, agents walk round this box, which is centred on its object. It counts wherever it has
/// stood still for a moment; nobody plans a way round what is passing by.
class NavObstacle : public Component {
public:
    NavObstacle(Object& object, Vec3 size);
    ~NavObstacle() override;

private:
    friend class NavWorld;

    void update(nav::NavMesh& mesh, float dt);

    NavWorld& world_;
    Vec3 size_;
    /// The hole that it has cut in the mesh.
    std::optional<std::uint32_t> hole_;
    Pose restsAt_;
    float restTime_ = 0;
};

} // namespace engine
