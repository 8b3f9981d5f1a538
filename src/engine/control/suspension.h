#pragma once

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// Carries a rigid body on wheels that feel for the ground, so that its hull clears kerbs and never snags
/// on a seam. The body's origin rests on the ground between the wheels; without ground it falls.
class Suspension : public Component {
public:
    /// The wheels climb and reach down this far; the hull should begin above it. Metres.
    static constexpr float Travel = 0.4f;

    /// `wheels` are their places on the ground, in the body's frame. `sprung` is a child that is tilted to
    /// stand on them.
    Suspension(Object& object, RigidBody& body, Object& sprung, std::vector<Vec3> wheels, ContactMask ground);

    void fixedStep(float dt) override;

private:
    /// How high the ground under each wheel is above the origin. False if none has any.
    bool feel();
    /// Of the ground along one of the body's axes, in degrees.
    float slope(int along) const;

    RigidBody& body_;
    Object& sprung_;
    PhysicsWorld& physics_;
    std::vector<Vec3> wheels_;
    std::vector<std::optional<float>> heights_;
    ContactMask ground_;
    /// The object's revision when it last came to rest.
    std::uint32_t restedAt_ = 0;
};

} // namespace engine
