/*
 * Moves a skeleton between its animated pose and a set of jointed capsules, then back to standing
 * through a clip. Whether `limbRoot_` is shown serves as the limp flag. While it is hidden, fixed
 * steps only track the carrier's velocity, which `collapse` gives to the bodies; while it is
 * shown, they drag the trunk and put the carrier under the limbs. `carrierPlace_` is saved last in
 * each step, so the next one can see how far the carrier was moved meanwhile.
 */
#include "engine/anim/rag_doll.h"

#include "engine/math/easing.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// A carrier that seems to go faster, in metres a second, has been put somewhere else.
constexpr float FastestCarrier = 40;
/// Whatever fells a standing body also lifts it off its feet, and tips it over.
constexpr float HopSpeed = 2.6f;
constexpr float TipRate = 1.8f;
/// Thrown any faster, thin limbs would pass through walls between two steps.
constexpr float FastestThrow = 9;
constexpr float RollOverSeconds = 0.45f;

// Dropping y and z and normalising keeps just the part of the turn about x; a pure pitch of 30
// degrees comes back unchanged.
Quat pitchOnly(Quat rotation) {
    return glm::normalize(Quat(rotation.w, rotation.x, 0, 0));
}

} // namespace

RagDoll::RagDoll(Object& object, Armature& armature, Object& carrier, const Design& design,
                 ContactFilter contacts)
    : Component(object), armature_(armature), carrier_(carrier), design_(design), floors_(contacts.meets),
      limbRoot_(scene().create("RagDoll")), fallen_(design.bones), turns_(design.bones),
      carrierPlace_(carrier.position()) {
    limbRoot_.hide();
    for (const Limb& limb : design.limbs) addLimb(limb, contacts);
}

void RagDoll::addLimb(const Limb& limb, ContactFilter contacts) {
    // A joint takes its range from the pose in which it is made.
    const auto& joints = armature_.skeleton().joints;
    // Joint positions share the mesh's frame and no bone is turned there, so subtracting the
    // parent limb's joint gives a plain offset. Rest pitches add up down the chain: -30 on a thigh
    // and 60 on its shin leave the shin at 30.
    Pose pose{joints[limb.bone].position, euler(limb.restPitch, 0, 0)};
    if (!bodies_.empty()) {
        pose.position -= joints[design_.limbs[limb.parent].bone].position;
        pose = bodies_[limb.parent]->object().pose() * pose;
    }
    Object& part = limbRoot_.child("Limb");
    part.setPose(pose);
    auto& body = part.add<RigidBody>(limb.mass);
    body.setDrag(0.4f);
    body.setAngularDrag(4);
    body.setFriction(0.9f);
    // The height needs the absolute length, but the centre keeps its sign: length -0.4 and radius
    // 0.06 give height 0.46, centred at y -0.2.
    part.add<CapsuleCollider>(limb.radius, std::abs(limb.length) + limb.radius, Touch::Solid, contacts,
                              Vec3(0, limb.length / 2, 0));
    if (!bodies_.empty()) part.add<LimbJoint>(*bodies_[limb.parent], axis::Up, limb.swing, limb.twist);
    bodies_.push_back(&body);
}

void RagDoll::setLimp(bool limp) {
    if (limp != limbRoot_.shown()) limp ? collapse() : release();
}

void RagDoll::collapse() {
    secondsGettingUp_.reset();
    limbRoot_.show();
    // Must be read before the throw is capped: (30, -3, 0) is falling, but scaled to 9 m/s its y
    // is about -0.9, which would earn a hop.
    const bool falling = velocity_.y < -HopSpeed;
    if (const float speed = glm::length(velocity_); speed > FastestThrow) velocity_ *= FastestThrow / speed;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const Pose& bone = armature_.placed(design_.limbs[i].bone);
        bodies_[i]->object().setPose(object().pose() * bone);
        bodies_[i]->object().snap();
        // The push grows with height above the root bone, like a turn about it: 0.5 m above goes
        // forward at 0.9 m/s, 0.5 m below goes backward as fast.
        bodies_[i]->setVelocity(velocity_ + axis::Up * (falling ? 0 : HopSpeed) +
                                object().forward() * TipRate *
                                    (bone.position.y - armature_.placed(0).position.y));
    }
    carrier_.setRotation(yawOnly(carrier_.rotation()));
    carrierPlace_ = carrier_.position();
}

void RagDoll::release() {
    // The lowest limb may hang over a kerb; the ground to stand on is what lies under the hips.
    const Object& hips = bodies_.front()->object();
    if (const auto floor =
            scene().system<PhysicsWorld>().raycast(hips.position(), hips.position() - axis::Up, floors_))
        carrier_.setPosition(floor->point);
    // The hips' up runs toward the head, so its opposite runs toward the feet, which is how the
    // getting-up clip lies.
    carrier_.setRotation(headingTo(-hips.up()));
    carrier_.snap();
    // The carrier has just moved, so the limbs are read again relative to its new place; otherwise
    // the body would jump along with it.
    poseFromLimbs(0);
    std::ranges::copy(armature_.edit().first(design_.bones), fallen_.begin());
    limbRoot_.hide();
    secondsGettingUp_ = 0;
}

void RagDoll::fixedStep(float dt) {
    if (limbRoot_.shown()) {
        // Comes first because `keepCarrierUnder` overwrites the position from which the drag is
        // measured.
        followDrag(dt);
        keepCarrierUnder();
    } else {
        trackVelocity(dt);
    }
    carrierPlace_ = carrier_.position();
}

void RagDoll::trackVelocity(float dt) {
    // Smoothed, because the carrier may move by frames, and a crash stops it just before the fall.
    const Vec3 velocity = (carrier_.position() - carrierPlace_) / dt;
    // A jump leaves the old velocity as it was: 1 m in a step of 0.02 s reads as 50 m/s and is
    // ignored.
    if (glm::length(velocity) < FastestCarrier) velocity_ = approach(velocity_, velocity, 12, dt);
}

void RagDoll::followDrag(float dt) {
    const Vec3 drag = (carrier_.position() - carrierPlace_) * Vec3(1, 0, 1) / dt;
    const float speed = glm::length(drag);
    if (speed < 1e-3f || speed > FastestCarrier) return;
    // Only the trunk is pulled, and the rest trails.
    for (RigidBody* body : std::span(bodies_).first(2)) {
        // Only the shortfall along the drag is added, so a body is never braked: at a drag of 5
        // m/s, one moving at 3 gains 2 and one at 7 is left alone. The design needs at least two
        // limbs.
        const float lacking = speed - glm::dot(body->velocity(), drag / speed);
        if (lacking > 0) body->setVelocity(body->velocity() + drag / speed * lacking);
    }
}

void RagDoll::keepCarrierUnder() {
    Vec3 place = bodies_.front()->object().position();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const Limb& limb = design_.limbs[i];
        const Vec3 middle = bodies_[i]->object().pose() * Vec3(0, limb.length / 2, 0);
        place.y = std::min(place.y, middle.y - limb.radius);
    }
    carrier_.setPosition(place);
}

void RagDoll::animate(float dt) {
    if (limbRoot_.shown()) poseFromLimbs(dt);
    if (secondsGettingUp_) poseGettingUp(*secondsGettingUp_ += dt);
}

void RagDoll::poseFromLimbs(float dt) {
    const Pose frame = object().drawnPose();
    const Quat toFrame = glm::conjugate(frame.rotation);
    const std::span<Pose> bones = armature_.edit();
    bones[0].position = toFrame * (bodies_.front()->object().drawnPosition() - frame.position);

    for (int bone = 0; bone < design_.bones; ++bone) {
        // Parents come before children, so the parent's entry in `turns_` already belongs to this
        // pose.
        const Quat parent = bone == 0 ? Quat() : turns_[armature_.skeleton().joints[bone].parent];
        const auto limb = std::ranges::find(design_.limbs, bone, &Limb::bone);
        if (limb == design_.limbs.end())
            bones[bone].rotation = approach(bones[bone].rotation, Quat(), 5, dt);
        else
            bones[bone].rotation = glm::conjugate(parent) * toFrame *
                                   bodies_[limb - design_.limbs.begin()]->object().drawnPose().rotation;
        if (limb != design_.limbs.end() && limb->hinged)
            bones[bone].rotation = pitchOnly(bones[bone].rotation);
        // Stored after the hinge is flattened, so that children are worked out against the
        // parent's turn as shown.
        turns_[bone] = parent * bones[bone].rotation;
    }
}

void RagDoll::poseGettingUp(float seconds) {
    const std::span<Pose> bones = armature_.edit().first(design_.bones);
    // Each frame starts again from the fallen pose, since mixing into the previous result would
    // compound the weights.
    std::ranges::copy(fallen_, bones.begin());
    // The clip's weight is 0.5 at 0.225 s and 1 from 0.45 s on, after which the fallen pose no
    // longer counts.
    design_.getUp->mixInto(bones, seconds / design_.getUp->seconds(),
                           glm::smoothstep(0.0f, RollOverSeconds, seconds));
    if (seconds >= design_.getUp->seconds()) secondsGettingUp_.reset();
}

} // namespace engine
