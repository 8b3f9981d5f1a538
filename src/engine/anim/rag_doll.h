#pragma once

#include "engine/anim/armature.h"
#include "engine/anim/clip.h"
#include "engine/physics/rigid_body.h"

#include <optional>

namespace engine {

/// Hands an armature over to jointed rigid bodies, and afterwards stands it up again. Make it after the
/// animators, whose pose it overrides.
class RagDoll : public Component {
public:
    /// A capsule along the y axis of a bone. Lengths are metres, angles degrees.
    struct Limb {
        int bone;
        /// The earlier limb that it hangs from; the first hangs from none.
        int parent;
        /// To its far end; negative for one that hangs down.
        float length;
        float radius;
        float mass;
        /// The pitch in the middle of the joint's range, and how far it swings and twists from there.
        float restPitch, swing, twist;
        /// A knee or an elbow, which is shown bending only in pitch.
        bool hinged = false;
    };

    struct Design {
        /// The first is on the skeleton's root bone.
        std::vector<Limb> limbs;
        /// How many bones, from the first, go limp.
        int bones;
        /// From lying on the back, with the feet toward +z, to standing.
        AnimClipRef getUp;
    };

    /// `carrier` is what the armature's object travels on. While the doll is limp the carrier is kept under
    /// it, and moving the carrier drags the doll. The design must outlive the doll.
    RagDoll(Object& object, Armature& armature, Object& carrier, const Design& design,
            ContactFilter contacts);

    void setLimp(bool limp);
    /// The first limb's object, whose components hear what it strikes.
    Object& trunk() const { return bodies_.front()->object(); }

    void fixedStep(float dt) override;
    void animate(float dt) override;

private:
    void addLimb(const Limb& limb, ContactFilter contacts);
    void trackVelocity(float dt);
    void collapse();
    void release();
    void followDrag(float dt);
    void keepCarrierUnder();
    void poseFromLimbs(float dt);
    void poseGettingUp(float seconds);

    Armature& armature_;
    Object& carrier_;
    const Design& design_;
    ContactMask floors_;
    Object& limbRoot_;
    std::vector<RigidBody*> bodies_;
    /// The last limp pose, which the getting up starts from.
    std::vector<Pose> fallen_;
    std::vector<Quat> turns_;
    std::optional<float> secondsGettingUp_;
    Vec3 carrierPlace_{};
    Vec3 velocity_{};
};

} // namespace engine
