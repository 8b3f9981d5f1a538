/*
 * Ties components to the dynamics of their scene's PhysicsWorld. A RigidBody owns its body and a
 * LimbJoint its joint; each is added on construction and removed on destruction, so the dynamics
 * must not outlive their use of either. Setters write straight to the body, then wake it or have
 * the dynamics reconsider it where needed.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/simulation.h"

namespace engine {

namespace {

physics::Dynamics& dynamicsOf(const Object& object) {
    return object.scene().system<PhysicsWorld>().simulation().dynamics();
}

} // namespace

RigidBody::RigidBody(Object& object, float mass)
    : Component(object), dynamics_(dynamicsOf(object)), body_(std::make_unique<physics::Body>(object)) {
    setMass(mass);
    dynamics_.add(*body_);
}

RigidBody::~RigidBody() {
    dynamics_.remove(*body_);
}

void RigidBody::setMass(float mass) {
    constexpr float Lightest = 1e-3f;
    mass = std::max(mass, Lightest);
    // The comparison is with the clamped mass, so a second setMass(0) finds 0.001 already there
    // and changes nothing. Or-ing keeps an earlier change that is still marked.
    body_->changed |= std::exchange(body_->mass, mass) != mass;
}

void RigidBody::setDrag(float drag) {
    body_->drag = drag;
}

void RigidBody::setAngularDrag(float drag) {
    body_->angularDrag = drag;
}

void RigidBody::setFriction(float friction) {
    body_->rigid.setFriction(friction);
}

void RigidBody::setGravity(bool falls) {
    // Bullet lets resting bodies sleep, and a sleeping one would not respond to the new setting
    // until something woke it.
    if (std::exchange(body_->falls, falls) != falls) body_->rigid.activate();
}

void RigidBody::setConstraints(Constraints constraints) {
    if (std::exchange(body_->constraints, constraints) != constraints) body_->rigid.activate();
}

void RigidBody::setKinematic(bool kinematic) {
    if (std::exchange(body_->kinematic, kinematic) != kinematic) dynamics_.reconsider(*body_);
}

bool RigidBody::kinematic() const {
    return body_->kinematic;
}

Vec3 RigidBody::velocity() const {
    return physics::fromBullet(body_->rigid.getLinearVelocity());
}

void RigidBody::setVelocity(Vec3 velocity) {
    body_->rigid.setLinearVelocity(physics::toBullet(velocity));
    body_->rigid.activate();
}

void RigidBody::movePosition(Vec3 target) {
    // The target is dropped, not saved for when the body becomes active again.
    if (!active()) return;
    body_->target = target;
    body_->rigid.activate();
}

void RigidBody::onActiveChanged(bool active) {
    body_->active = active;
    dynamics_.reconsider(*body_);
}

LimbJoint::LimbJoint(Object& object, RigidBody& parent, Vec3 localAxis, float swingLimit, float twistLimit)
    : Component(object), dynamics_(dynamicsOf(object)) {
    const RigidBody* limb = object.find<RigidBody>();
    assert(limb);
    const Quat inLimb(axis::Right, glm::normalize(localAxis));
    const Object& above = parent.object();
    // At this pose the two frames coincide in the world: the parent's rotation times inParent
    // equals the limb's rotation times inLimb. Swing and twist therefore both start from zero
    // here.
    joint_ = std::make_unique<physics::Joint>(physics::Joint{
        .limb = limb->body_.get(),
        .parent = parent.body_.get(),
        .inLimb = inLimb,
        .inParent = glm::conjugate(above.rotation()) * object.rotation() * inLimb,
        .pivot = transformPoint(glm::inverse(above.matrix()), object.position()),
        .swingLimit = swingLimit,
        .twistLimit = twistLimit,
    });
    dynamics_.add(*joint_);
}

LimbJoint::~LimbJoint() {
    dynamics_.remove(*joint_);
}

} // namespace engine
