#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/proxy.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {

constexpr Vec3 Gravity{0, -9.81f, 0};

class Body;

/// A solid collider in Bullet: part of a moving body, or else an obstacle by itself.
struct Solid {
    Proxy& proxy;
    /// The collider's revision that the rest stands for.
    std::uint32_t revision = 0;
    /// Half a box's sides, or a capsule's radius and the length between its caps.
    Vec3 measures{};
    std::unique_ptr<btCollisionShape> convex;
    Body* body = nullptr;
    /// Relative to the body's object.
    Pose offset;
    btCollisionObject obstacle;
};

/// A rigid body in Bullet, whose origin is the middle of its solids.
class Body {
public:
    explicit Body(Object& itsObject);

    Object& object;
    btRigidBody rigid;
    std::vector<Solid*> solids;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool falls = true;
    bool kinematic = false;
    bool active = false;
    Constraints constraints;
    /// Where it has been asked to go in the coming step.
    std::optional<Vec3> target;
    /// Whether `assemble` is due.
    bool changed = true;

    bool moves() const { return active && !kinematic; }
    bool inWorld() const { return rigid.getBroadphaseHandle() != nullptr; }
    Vec3 centre() const { return fromBullet(rigid.getWorldTransform().getOrigin()); }
    /// The centre of mass from the object's origin, in metres along its axes.
    Vec3 centreOffset() const { return centreOffset_; }
    /// The radius of a sphere that fits inside.
    float thickness() const { return thickness_; }
    /// Where the centre was before this step.
    Vec3 origin() const { return origin_; }
    ContactFilter filter() const;

    /// Makes the shape and the inertia from the solids. The body must be out of the world.
    void assemble();
    /// Takes over the object's pose, if something else has set it. Returns whether it had.
    bool followObject();
    void beginStep(float dt);
    void endStep();
    /// Puts the object where the body is.
    void moveObject();

private:
    void place();
    Vec3 freeAxes() const { return Vec3(glm::not_(constraints.position)); }

    std::unique_ptr<btCompoundShape> shape_;
    Vec3 centreOffset_{};
    float thickness_ = 0;
    /// The object's pose when the two last agreed.
    Pose agreed_;
    Vec3 origin_{};
    /// For this step: the velocity that it would have by itself, and what is added to reach `target`.
    Vec3 ownVelocity_{};
    Vec3 carry_{};
};

/// A ball joint with limits between two bodies.
struct Joint {
    Body* limb;
    Body* parent;
    /// The joint's frame, whose x is the limb's axis, on each body's object.
    Quat inLimb;
    Quat inParent;
    /// In the parent object's own units.
    Vec3 pivot;
    float swingLimit;
    float twistLimit;
    /// Exists while both bodies move.
    std::unique_ptr<btConeTwistConstraint> constraint;

    void makeConstraint();
};

} // namespace engine::physics
