#pragma once

#include "engine/physics/collider.h"

namespace engine {

namespace physics {
class Body;
class Dynamics;
struct Joint;
} // namespace physics

/// The ways in which a body may not move, along and about the world's axes.
struct Constraints {
    glm::bvec3 position{false};
    glm::bvec3 rotation{false};

    static constexpr Constraints none() { return {}; }
    static constexpr Constraints all() { return {glm::bvec3(true), glm::bvec3(true)}; }
    bool operator==(const Constraints&) const = default;
};

/// Lets physics move its object. The colliders on the object and under it belong to the body, down to
/// the next body. Setting the object's pose puts the body there.
class RigidBody : public Component {
public:
    explicit RigidBody(Object& object, float mass = 1);
    ~RigidBody() override;

    void setMass(float mass);
    void setDrag(float drag);
    void setAngularDrag(float drag);
    /// 0 slides freely; the default is 0.6.
    void setFriction(float friction);
    void setGravity(bool falls);
    void setConstraints(Constraints constraints);
    /// A kinematic body is moved only by its object.
    void setKinematic(bool kinematic);
    bool kinematic() const;

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Goes there during the coming physics step, unless something solid is in the way.
    void movePosition(Vec3 target);

    void onActiveChanged(bool active) override;

private:
    friend class LimbJoint;

    physics::Dynamics& dynamics_;
    std::unique_ptr<physics::Body> body_;
};

/// Hangs the body on its object from another body, like a limb. It holds while neither is kinematic.
class LimbJoint : public Component {
public:
    /// The object must have its body already. The pivot is the object's origin. Limits are degrees away from
    /// the pose at this call: swing is away from `localAxis`, twist about it.
    LimbJoint(Object& object, RigidBody& parent, Vec3 localAxis, float swingLimit, float twistLimit);
    ~LimbJoint() override;

private:
    physics::Dynamics& dynamics_;
    std::unique_ptr<physics::Joint> joint_;
};

} // namespace engine
