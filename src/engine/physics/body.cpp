/*
 * Keeps a Bullet rigid body and its engine object in step. Bullet's origin is the centre of the
 * solids, so poses that cross over are shifted by centreOffset_, which assemble works out first.
 * In a step, followObject finds outside changes by comparing with agreed_, beginStep sets the
 * velocity, endStep takes off what was added to reach the target, and moveObject writes the pose
 * back.
 */
#include "engine/physics/body.h"

namespace engine::physics {

namespace {

constexpr float DefaultFriction = 0.6f;

bool samePose(const Pose& a, const Pose& b) {
    // Only the vector part counts, the sine of half the angle, so q and -q, the same rotation,
    // compare equal.
    const Quat turn = glm::conjugate(a.rotation) * b.rotation;
    return glm::distance(a.position, b.position) < 1e-4f && glm::length(Vec3(turn.x, turn.y, turn.z)) < 1e-5f;
}

} // namespace

Body::Body(Object& itsObject) : object(itsObject), rigid(1, nullptr, nullptr) {
    rigid.setUserPointer(this);
    rigid.setFriction(DefaultFriction);
    rigid.setSleepingThresholds(0.1f, 0.3f);
    // beginStep adds gravity itself, so that `falls` and `drag` govern it.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

ContactFilter Body::filter() const {
    ContactFilter all{0, 0};
    for (const Solid* solid : solids) {
        all.layer |= solid->proxy.filter.layer;
        all.meets |= solid->proxy.filter.meets;
    }
    return all;
}

void Body::assemble() {
    Bounds extent;
    for (const Solid* solid : solids) {
        btVector3 low, high;
        solid->convex->getAabb(toBullet(solid->offset), low, high);
        extent.include(fromBullet(low));
        extent.include(fromBullet(high));
    }
    if (extent.empty()) extent = Bounds::around({}, Vec3(1));
    const Vec3 size = extent.size();
    centreOffset_ = extent.centre();
    thickness_ = std::min({size.x, size.y, size.z}) / 2;

    shape_ = std::make_unique<btCompoundShape>(false);
    for (const Solid* solid : solids)
        shape_->addChildShape(toBullet(Pose{-centreOffset_} * solid->offset), solid->convex.get());
    rigid.setCollisionShape(shape_.get());

    // As a box, but never a needle, which would spin wildly about its length.
    const Vec3 squares = glm::max(size * size, Vec3(glm::dot(size, size) / 8));
    // A box's inertia about an axis takes the squares of the other two sides. For 2 by 0.2 by 0.2
    // m the small squares rise from 0.04 to 0.51, and 12 kg get 1.02 about the length instead of
    // 0.08.
    rigid.setMassProps(mass, toBullet((squares.x + squares.y + squares.z - squares) * mass / 12.0f));
    place();
    changed = false;
}

bool Body::followObject() {
    if (samePose(object.pose(), agreed_)) return false;
    place();
    return true;
}

void Body::place() {
    agreed_ = object.pose();
    rigid.setCenterOfMassTransform(toBullet(agreed_ * Pose{centreOffset_}));
    rigid.activate();
}

void Body::beginStep(float dt) {
    const btVector3 freeTurns = toBullet(Vec3(glm::not_(constraints.rotation)));
    rigid.setLinearFactor(toBullet(freeAxes()));
    rigid.setAngularFactor(freeTurns);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * freeTurns * std::max(1 - angularDrag * dt, 0.0f));

    const Vec3 gained = fromBullet(rigid.getLinearVelocity()) + (falls ? Gravity * dt : Vec3(0));
    // The factor stops at zero, since a large drag would otherwise reverse the motion.
    ownVelocity_ = gained * freeAxes() * std::max(1 - drag * dt, 0.0f);
    carry_ = target ? (*target - agreed_.position) / dt * freeAxes() : Vec3(0);
    rigid.setLinearVelocity(toBullet(ownVelocity_ + carry_));
    origin_ = centre();
}

void Body::endStep() {
    if (!std::exchange(target, std::nullopt)) return;
    // What it met on the way may slow its own motion, but being carried never flings it.
    const Vec3 left = fromBullet(rigid.getLinearVelocity()) - carry_;
    // With an own velocity of 2 and a carry of 5, a wall that stops the body leaves -5, which is
    // clamped to 0.
    const Vec3 none(0);
    rigid.setLinearVelocity(
        toBullet(glm::clamp(left, glm::min(ownVelocity_, none), glm::max(ownVelocity_, none))));
}

void Body::moveObject() {
    if (constraints == Constraints::all()) return;
    object.setPose(fromBullet(rigid.getWorldTransform()) * Pose{-centreOffset_});
    agreed_ = object.pose();
}

void Joint::makeConstraint() {
    // The joint lies at the limb object's origin. Both centre offsets must be up to date here.
    const Pose onLimb{-limb->centreOffset(), inLimb};
    const Pose onParent{pivot * parent->object.scale() - parent->centreOffset(), inParent};
    constraint = std::make_unique<btConeTwistConstraint>(parent->rigid, limb->rigid, toBullet(onParent),
                                                         toBullet(onLimb));
    constraint->setLimit(glm::radians(swingLimit), glm::radians(swingLimit), glm::radians(twistLimit));
}

} // namespace engine::physics
