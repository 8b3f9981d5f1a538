/*
 * Keeps a Bullet world in step with the game's objects, and answers casts without Bullet, from the
 * solids' own pieces. A solid stands either as a fixed obstacle or as part of the moving body
 * above it, and update moves it between the two. Most changes only leave a mark, a revision of 0
 * or `changed`, which prepare acts on at the start of the next step. A step prepares, shortens
 * carries, lets Bullet run, pulls back fast bodies, writes places to the objects and then gathers
 * contacts.
 */
#include "engine/physics/dynamics.h"

#include "engine/base/prefetch.h"

namespace engine::physics {

namespace {

/// A solid that has shifted less than this on its body is where it was. Metres.
constexpr float Slack = 2e-3f;

int depthOf(const Object& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

// For a capsule, the radius and then the length between the cap centres, as Bullet wants it:
// radius 0.3 and height 1.8 give 1.2. Not for meshes, since `links.front()` needs a link.
Vec3 measuresOf(const Proxy& proxy) {
    if (proxy.form == Form::Box) return glm::max(proxy.box.half, Vec3(0.005f));
    const Capsule& capsule = proxy.links.front();
    return {std::max(capsule.radius, 0.005f), glm::distance(capsule.a, capsule.b), 0};
}

std::unique_ptr<btCollisionShape> convexShape(Form form, Vec3 measures) {
    if (form == Form::Box) return std::make_unique<btBoxShape>(toBullet(measures));
    return std::make_unique<btCapsuleShape>(measures.x, measures.y);
}

Pose poseOf(const Proxy& proxy) {
    if (proxy.form == Form::Mesh) return {};
    const Object& object = proxy.object;
    return {transformPoint(object.matrix(), proxy.centre), object.rotation()};
}

// The absolute value is there because q and -q are the same turn. The dot product is the cosine of
// half the angle, so turns below about 1.6 degrees are ignored.
bool shifted(const Pose& a, const Pose& b) {
    return glm::distance(a.position, b.position) > Slack ||
           std::abs(glm::dot(a.rotation, b.rotation)) < 0.9999f;
}

// A rigid body's user pointer is its Body, and an obstacle's is its Solid. The child index is used
// as an index into `solids`, so that order must match the body's shape; an index out of range,
// such as -1, falls back to the first solid.
Proxy& proxyAt(const btCollisionObject& object, int child) {
    if (!btRigidBody::upcast(&object)) return static_cast<Solid*>(object.getUserPointer())->proxy;
    const auto& solids = static_cast<Body*>(object.getUserPointer())->solids;
    return solids[child >= 0 && child < std::ssize(solids) ? child : 0]->proxy;
}

/// Finds the first solid that a sweeping body does not touch already.
struct FreshHit : btCollisionWorld::ConvexResultCallback {
    explicit FreshHit(const Body& body) : own(&body.rigid) {
        m_collisionFilterGroup = static_cast<int>(body.filter().layer);
        m_collisionFilterMask = static_cast<int>(body.filter().meets);
    }

    bool needsCollision(btBroadphaseProxy* other) const override {
        return other->m_clientObject != own && ConvexResultCallback::needsCollision(other);
    }

    // A hit in the first hundredth of the way counts as touching already and leaves the fraction
    // as it was, so the sweep looks further. The minimum also holds across several sweeps with the
    // same callback.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool /*inWorldSpace*/) override {
        if (hit.m_hitFraction > 0.01f)
            m_closestHitFraction = std::min(m_closestHitFraction, hit.m_hitFraction);
        return m_closestHitFraction;
    }

    const btCollisionObject* own;
};

} // namespace

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto fixed = [](const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0 && !(fixed(a) && fixed(b));
}

Dynamics::Dynamics() {
    // Bullet now refreshes the bounds of active objects only, so update must do it for an obstacle
    // that was moved.
    world_.setForceUpdateAllAabbs(false);
    world_.getPairCache()->setOverlapFilterCallback(&pairFilter_);
}

void Dynamics::add(Proxy& proxy) {
    // Bullet keeps a pointer to the solid, so it needs an address that stays the same when the
    // vector grows.
    Solid& solid = *solids_.emplace_back(new Solid{proxy});
    solid.obstacle.setUserPointer(&solid);
    solid.obstacle.setFriction(1);
    solid.obstacle.setActivationState(ISLAND_SLEEPING);
}

// The proxy must have been added before. The solid is detached first, while Bullet and its body
// can still let go of it.
void Dynamics::remove(const Proxy& proxy) {
    const auto found = std::ranges::find(solids_, &proxy, [](const auto& solid) { return &solid->proxy; });
    detach(**found);
    solids_.erase(found);
}

void Dynamics::add(Body& body) {
    bodies_.push_back(&body);
    bodyOn_[&body.object] = &body;
}

void Dynamics::remove(Body& body) {
    body.active = false;
    // This must come before the body leaves `bodyOn_`, or bodyOf would no longer find the solids
    // that have to be looked at again.
    reconsider(body);
    for (Joint* joint : joints_)
        if (joint->limb == &body || joint->parent == &body) joint->limb = joint->parent = nullptr;
    std::erase(bodies_, &body);
    bodyOn_.erase(&body.object);
}

void Dynamics::add(Joint& joint) {
    joints_.push_back(&joint);
}

void Dynamics::remove(Joint& joint) {
    release(joint);
    std::erase(joints_, &joint);
}

void Dynamics::reconsider(Body& body) {
    leave(body);
    while (!body.solids.empty()) detach(*body.solids.back());
    // Also marks solids below the body that stand as obstacles, so that the next update can let
    // them join it.
    for (const auto& solid : solids_)
        if (bodyOf(solid->proxy.object) == &body) solid->revision = 0;
    if (body.moves()) return;
    // A body that has stopped moving by itself keeps no speed or target for when it starts again.
    body.rigid.setLinearVelocity({0, 0, 0});
    body.rigid.setAngularVelocity({0, 0, 0});
    body.target.reset();
}

Body* Dynamics::bodyOf(const Object& object) const {
    for (const Object* at = &object; at; at = at->parent())
        if (const auto found = bodyOn_.find(at); found != bodyOn_.end()) return found->second;
    return nullptr;
}

void Dynamics::update(Solid& solid) {
    Proxy& proxy = solid.proxy;
    proxy.refresh();
    if (solid.revision == proxy.revision && !proxy.moved) return;

    Body* body = proxy.form == Form::Mesh ? nullptr : bodyOf(proxy.object);
    // Solids on a body that does not move stand in the world as obstacles of their own.
    if (body && !body->moves()) body = nullptr;
    if (body != solid.body || proxy.form == Form::Mesh) detach(solid);
    if (proxy.form != Form::Mesh && glm::distance(measuresOf(proxy), solid.measures) > Slack) {
        // Detaching comes before the old shape is replaced, because the world may still point to
        // it.
        detach(solid);
        solid.measures = measuresOf(proxy);
        solid.convex = convexShape(proxy.form, solid.measures);
    }
    // Set only after the detaching above, which resets it to 0.
    solid.revision = proxy.revision;

    if (body) {
        const Quat unturn = glm::conjugate(body->object.rotation());
        const Pose offset = Pose{unturn * -body->object.position(), unturn} * poseOf(proxy);
        // The comparison is with the offset last accepted, so slow drift adds up: of two shifts of
        // 1.5 mm the first is ignored and the second, at 3 mm, rebuilds the body.
        if (solid.body && !shifted(offset, solid.offset)) return;
        if (!solid.body) body->solids.push_back(&solid);
        solid.body = body;
        solid.offset = offset;
        body->changed = true;
        return;
    }

    solid.obstacle.setWorldTransform(toBullet(poseOf(proxy)));
    // A broadphase handle means that the obstacle is in the world already and needs only new
    // bounds.
    if (solid.obstacle.getBroadphaseHandle()) return world_.updateSingleAabb(&solid.obstacle);
    btCollisionShape* shape = proxy.tree ? proxy.tree->shape() : solid.convex.get();
    if (!shape) return;
    solid.obstacle.setCollisionShape(shape);
    world_.addCollisionObject(&solid.obstacle, static_cast<int>(proxy.filter.layer),
                              static_cast<int>(proxy.filter.meets));
}

void Dynamics::detach(Solid& solid) {
    if (solid.obstacle.getBroadphaseHandle()) world_.removeCollisionObject(&solid.obstacle);
    if (Body* body = std::exchange(solid.body, nullptr)) {
        leave(*body);
        std::erase(body->solids, &solid);
    }
    solid.revision = 0;
}

void Dynamics::enter(Body& body) {
    // The body is out of the world while it is assembled, and Bullet takes the filter anew when it
    // is added.
    leave(body);
    body.assemble();
    const ContactFilter filter = body.filter();
    world_.addRigidBody(&body.rigid, static_cast<int>(filter.layer), static_cast<int>(filter.meets));
}

void Dynamics::leave(Body& body) {
    body.changed = true;
    if (!body.inWorld()) return;
    // A constraint refers to both rigid bodies, so it has to go before either leaves. prepare
    // makes it again once both move.
    for (Joint* joint : joints_)
        if (joint->limb == &body || joint->parent == &body) release(*joint);
    world_.removeRigidBody(&body.rigid);
}

void Dynamics::release(Joint& joint) {
    if (joint.constraint) world_.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

void Dynamics::prepare() {
    // Kinematic targets are used up first, so that the solids below are updated from the new
    // places.
    for (Body* body : bodies_)
        if (body->kinematic && body->target)
            body->object.setPosition(*std::exchange(body->target, std::nullopt));
    for (const auto& solid : solids_) prefetch(solid->proxy, CacheLine);
    // A pass of its own, since finding the object means reading the proxy that the pass before has
    // fetched.
    for (const auto& solid : solids_) prefetch(solid->proxy.object, Object::HotBytes);
    // Solids come before bodies: this is where bodies gain or lose them and are marked as changed.
    for (const auto& solid : solids_) update(*solid);

    awake_.clear();
    for (Body* body : bodies_) {
        if (!body->moves()) continue;
        if (body->changed) enter(*body);
        body->followObject();
        if (!body->rigid.isActive()) continue;
        const int depth = depthOf(body->object);
        // Inserted in order of depth, after equals: depths 2, 0, 1 end up as 0, 1, 2.
        awake_.emplace(std::ranges::upper_bound(awake_, depth, {}, &std::pair<int, Body*>::first), depth,
                       body);
    }

    for (Joint* joint : joints_) {
        // The limb is tested before the parent is used, because removing a body clears both ends
        // of its joints.
        if (joint->constraint || !joint->limb || !joint->limb->moves() || !joint->parent->moves()) continue;
        joint->makeConstraint();
        world_.addConstraint(joint->constraint.get(), true);
    }
}

void Dynamics::step(float dt, std::vector<Pair>& touching) {
    prepare();
    // With nothing awake Bullet does not run, but the manifolds of the last step remain and are
    // still reported as touching.
    if (!awake_.empty()) {
        for (const auto& [depth, body] : awake_) {
            if (body->target) stopShort(*body);
            body->beginStep(dt);
        }
        // With 0 substeps Bullet takes one step of exactly `dt`, without interpolation.
        world_.stepSimulation(dt, 0);
        for (const auto& [depth, body] : awake_) {
            holdBack(*body);
            body->endStep();
            body->moveObject();
        }
    }
    collectContacts(touching);
}

/// Ends a long carry just inside the first solid on the way. From deeper in, the nearest way out of a low
/// wall may be over its top.
void Dynamics::stopShort(Body& body) {
    // How deep the carry may end in the solid. On a way of 1 m with a hit at 0.5, the target moves
    // back by 1 - 0.5 - 0.03 = 0.47 m, so the carry ends at 0.53 m. Without a hit the result is
    // negative and the target stays.
    constexpr float Bite = 0.03f;
    const Vec3 way = *body.target - body.object.position();
    const float length = glm::length(way);
    if (length < 2 * Bite) return;
    FreshHit first(body);
    for (const Solid* solid : body.solids) {
        const Pose from = body.object.pose() * solid->offset;
        world_.convexSweepTest(static_cast<const btConvexShape*>(solid->convex.get()), toBullet(from),
                               toBullet(Pose{from.position + way, from.rotation}), first);
    }
    *body.target -= way * std::max(1 - first.m_closestHitFraction - Bite / length, 0.0f);
}

/// Leaves a fast body half sunk in the first obstacle on its way, where the next step finds the contact.
void Dynamics::holdBack(Body& body) {
    const Capsule path{body.origin(), body.centre(), body.thickness() / 2};
    if (body.solids.empty() || glm::distance(path.a, path.b) < path.radius) return;
    if (const auto hit = cast(path, body.filter().meets, &body)) {
        // The point plus the normal times the radius is the sphere's centre at the impact. On a
        // floor at height 0, with radius 0.1 and an end at -0.5, the excess is 0.6. Moving along
        // the normal alone keeps the slide along the surface.
        const float excess = glm::dot(hit->point + hit->normal * path.radius - path.b, hit->normal);
        body.rigid.translate(toBullet(hit->normal * excess));
    }
}

void Dynamics::collectContacts(std::vector<Pair>& touching) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold while the bounds overlap, even when nothing touches.
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        touching.emplace_back(proxyAt(*manifold.getBody0(), point.m_index0),
                              proxyAt(*manifold.getBody1(), point.m_index1));
    }
}

std::optional<Hit> Dynamics::cast(const Capsule& path, ContactMask layers, const Body* mover) {
    std::optional<Hit> first;
    forSolidsNear(boundsOf(path), layers, [&](const Proxy& proxy) {
        if (mover) {
            const Body* body = bodyOf(proxy.object);
            // Solids on moving bodies, the mover's own among them, are passed over.
            if ((body && body->moves()) || !canMeet(mover->filter(), proxy.filter)) return;
        }
        castAgainst(proxy, path, first);
    });
    return first;
}

void Dynamics::casts(Vec3 from, std::span<const Vec3> ends, ContactMask layers,
                     std::span<std::optional<Hit>> hits) {
    // One box round all the rays lets the solids be gone through once. `hits` needs room for as
    // many entries as `ends`.
    Bounds around{from, from};
    for (const Vec3 end : ends) around.include(end);
    std::ranges::fill(hits, std::nullopt);
    forSolidsNear(around, layers, [&](const Proxy& proxy) {
        for (std::size_t ray = 0; ray < ends.size(); ++ray)
            castAgainst(proxy, {from, ends[ray], 0}, hits[ray]);
    });
}

void Dynamics::castAgainst(const Proxy& proxy, const Capsule& path, std::optional<Hit>& first) {
    const Vec3 way = path.b - path.a;
    // The buffer is shared by all casts to save allocations, so a cast must not begin inside this
    // loop.
    pieces_.clear();
    proxy.collect(path, pieces_);
    for (const Piece& piece : pieces_) {
        const auto impact = runInto(path, piece);
        if (!impact) continue;
        const float distance = impact->fraction * glm::length(way);
        // On a tie the solid found first stays.
        if (first && first->distance <= distance) continue;
        first = Hit{path.a + way * impact->fraction - impact->normal * path.radius, impact->normal, distance,
                    &proxy.collider};
    }
}

} // namespace engine::physics
