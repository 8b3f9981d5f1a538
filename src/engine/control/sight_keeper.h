#pragma once

#include "engine/math/easing.h"
#include "engine/physics/physics_world.h"

namespace engine {

/// Draws its object, a camera, in from its parent toward what it films whenever a solid comes between them.
class SightKeeper : public Component {
public:
    /// `focus` is an offset from the subject, in the world's axes.
    SightKeeper(Object& object, const Object& subject, Vec3 focus, ContactMask solids)
        : Component(object), subject_(subject), focus_(focus), solids_(solids) {}

    void lateFrame(float dt) override {
        constexpr float Clearance = 0.2f;
        const Pose wanted = object().parent()->drawnPose();
        const Vec3 focus = subject_.drawnPosition() + focus_;
        const auto hit =
            scene().system<PhysicsWorld>().sphereCast(focus, wanted.position, Clearance, solids_);
        const float needed = hit ? 1 - hit->distance / glm::distance(focus, wanted.position) : 0;
        // In at once, and out gently.
        share_ = std::max(needed, approach(share_, needed, 3, dt));
        object().setLocalPosition(glm::conjugate(wanted.rotation) * (focus - wanted.position) * share_);
    }

private:
    const Object& subject_;
    Vec3 focus_;
    ContactMask solids_;
    /// Of the way to the subject.
    float share_ = 0;
};

} // namespace engine
