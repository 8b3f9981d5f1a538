#pragma once

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

#include <unordered_map>

namespace engine::physics {

/// The solids, and the bodies that Bullet moves among them.
class Dynamics {
public:
    Dynamics();

    void add(Proxy& proxy);
    void remove(const Proxy& proxy);
    void add(Body& body);
    void remove(Body& body);
    void add(Joint& joint);
    void remove(Joint& joint);
    /// After a body has begun or ceased to move by itself.
    void reconsider(Body& body);

    /// The body on the object, or the nearest above it.
    Body* bodyOf(const Object& object) const;

    /// Moves the bodies, and adds the pairs of solids that touch.
    void step(float dt, std::vector<Pair>& touching);

    /// Calls `visit(proxy)` for each solid on one of `layers` that may touch the bounds.
    template <class Visit>
    void forSolidsNear(const Bounds& near, ContactMask layers, Visit&& visit) {
        for (const auto& solid : solids_) {
            Proxy& proxy = solid->proxy;
            if ((proxy.filter.layer & layers) == 0) continue;
            proxy.refresh();
            if (proxy.bounds.overlaps(near)) visit(proxy);
        }
    }

    /// The first solid that a sphere runs into on its way from `path.a` to `path.b`. With `mover`, only
    /// the obstacles that this body can meet.
    std::optional<Hit> cast(const Capsule& path, ContactMask layers, const Body* mover = nullptr);

    /// The first solid along each of several rays from one point, looked for among the same solids.
    void casts(Vec3 from, std::span<const Vec3> ends, ContactMask layers, std::span<std::optional<Hit>> hits);

private:
    /// Keeps in `first` the nearer of it and where the path meets the solid.
    void castAgainst(const Proxy& proxy, const Capsule& path, std::optional<Hit>& first);

    /// Bullet's usual pools take megabytes, for thousands of contacts; past these it allocates.
    static btDefaultCollisionConstructionInfo smallPools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return pools;
    }

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void update(Solid& solid);
    void detach(Solid& solid);
    void enter(Body& body);
    void leave(Body& body);
    void release(Joint& joint);
    void prepare();
    void stopShort(Body& body);
    void holdBack(Body& body);
    void collectContacts(std::vector<Pair>& touching);

    btDefaultCollisionConfiguration configuration_{smallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    PairFilter pairFilter_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    std::vector<std::unique_ptr<Solid>> solids_;
    std::vector<Body*> bodies_;
    std::unordered_map<const Object*, Body*> bodyOn_;
    std::vector<Joint*> joints_;
    /// The bodies that move in this step, those higher in the object tree first.
    std::vector<std::pair<int, Body*>> awake_;
    std::vector<Piece> pieces_;
};

} // namespace engine::physics
